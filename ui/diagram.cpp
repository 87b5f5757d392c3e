// Drawing helpers for the process diagrams of the brewing-chain pages.
