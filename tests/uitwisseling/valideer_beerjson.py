#!/usr/bin/python3
"""valideer_beerjson.py SCHEMAMAP BESTAND...

Validates BeerJSON documents against the schema files in SCHEMAMAP (draft-07),
with every $ref resolved from that folder: a reference to anything else fails,
nothing is fetched from the network. Exit status 0 when every document is
valid, 1 with the errors on stderr otherwise, 2 on bad usage.
"""
import json
import pathlib
import sys

import jsonschema
from jsonschema import Draft7Validator

DRAFT7 = "http://json-schema.org/draft-07/schema#"


def schemas(map_):
    gelezen = {}
    for pad in sorted(pathlib.Path(map_).glob("*.json")):
        schema = json.loads(pad.read_text(encoding="utf-8"))
        if schema.get("$schema") != DRAFT7:
            sys.exit(f"{pad}: geen draft-07-schema")
        gelezen[schema["$id"]] = schema
    return gelezen


def validator(gelezen):
    wortel = next(s for i, s in gelezen.items() if i.endswith("/beer.json"))
    try:
        # jsonschema 4.18 and later: a registry of the schemas, nothing retrieved.
        from referencing import Registry
        from referencing.jsonschema import DRAFT7 as draft7

        register = Registry().with_resources((i, draft7.create_resource(s)) for i, s in gelezen.items())
        return Draft7Validator(wortel, registry=register)
    except ImportError:
        # Debian's jsonschema (4.10): a resolver with a store; any other URI fails.
        def weiger(uri):
            raise jsonschema.RefResolutionError(f"niet in de schemamap: {uri}")

        oplosser = jsonschema.RefResolver.from_schema(
            wortel, store=dict(gelezen), handlers={"http": weiger, "https": weiger, "file": weiger}
        )
        return Draft7Validator(wortel, resolver=oplosser)


def main(argumenten):
    if len(argumenten) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    controle = validator(schemas(argumenten[0]))
    fouten = 0
    for bestand in argumenten[1:]:
        document = json.loads(pathlib.Path(bestand).read_text(encoding="utf-8"))
        for fout in controle.iter_errors(document):
            fouten += 1
            pad = "/".join(str(p) for p in fout.absolute_path)
            print(f"{bestand}: {pad}: {fout.message}", file=sys.stderr)
    return 1 if fouten else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
