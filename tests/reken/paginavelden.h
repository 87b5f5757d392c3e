#pragma once
// The texts of the fields "Bereken" reads, as the brewing-chain pages start
// (the main window's defaults of standaardinvoer.h as typed), by objectName.

#include <map>
#include <string>

inline std::map<std::string, std::string> paginaveldteksten()
{
    return {
        { "moutedit", "1500" }, { "extrasuikerEdit", "0" }, { "totaalvolumeEdit", "10.00" },
        { "bottelsuikerEdit", "75" }, { "bottelwaterEdit", "0" }, { "tempeindgisting1Edit", "20" },
        { "drukEdit", "1013" }, { "extrahbedit", "0.75" }, { "M_S_Edit", "0.9" }, { "vgbEdit", "0.65" },
        { "dextrineedit", "0.97" }, { "eiwitfactoredit", "0.05" }, { "eiwitfactorwortkokenedit", "0.7" },
        { "vgrendEdit", "0.97" }, { "eiwitfactorgistingEdit", "0.9" }, { "glycerolfactorgistingEdit", "1" },
        { "eiwitfactor_bottelEdit", "1" }, { "bv1Edit", "0.98" }, { "alcomzetEdit", "0.484" },
        { "co2Editomzet", "0.4629" }, { "bvrend2Edit", "0.95" }, { "krimp_verdampEdit", "0.999" },
        { "alcomzetbottelEdit", "0.484" }, { "eiwitfactoruitkokenEdit", "0.95" }, { "alcoholrestEdit", "0.002" },
        { "alcoholvervlogenEdit", "0.002" },
    };
}
