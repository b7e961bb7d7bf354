// The table export to the school-life product: every table of
// TablesExporteesSco() written in its order through one writer each (XML
// for format 1, dBASE otherwise) into a collection of flows, and the
// encrypted export file made of that collection.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/exchange/CleCryptageExport.h"
#include "school/exchange/FluxCrypteExport.h"
#include "school/exchange/FluxImportExport.h"
#include "school/exchange/TablesExportees.h"

namespace tessaron {

TS_RESOURCESTRING(RS_TableExporteeSansRemplisseur,
                  u"La table %s ne peut pas encore être exportée.");
TS_RESOURCESTRING(RS_EchecExportTable, u"Echec de l'export de la table %s : %s");
TS_RESOURCESTRING(RS_EcritureFichierExportImpossible,
                  u"Impossible d'écrire le fichier d'export %s : %s");

// Fills the group-name association before the first table and prepares the
// courses' groups (ABaseXiSco, AEtablissement, AGroupes, AFiltreEtablissement).
using TPreparationGroupesExport =
    std::function<void(TBaseXiSco* ABaseXiSco, uint32_t ANumeroEtablissement,
                       TAssociationCardinalString& AGroupes, bool AFiltreEtablissement)>;

// The group preparation of the export: TAuxImportExport's preparation and
// export names, then the final groups of every course (every status, only
// the establishment's with the filter) over the whole year.
void PreparerGroupesExportSco(TBaseXiSco* ABaseXiSco, uint32_t ANumeroEtablissement,
                              TAssociationCardinalString& AGroupes, bool AFiltreEtablissement);

// Writes every table of TablesExporteesSco() (the private ones only for no
// partner or the school-life product). ACollection is set at once and
// cleared when the export fails: an EDBError of a table is raised again as
// EDBError naming it, a table without a filler raises EInvalidOperation
// naming it, and any other failure goes on as it is.
void ExporterTables(TBaseXiSco* ABaseXiSco, bool AFiltreEtablissement,
                    uint32_t ANumeroEtablissement, IPtr<ICollectionFluxImportExport>& ACollection,
                    const TypeCausesNonExportationCours& ACauses,
                    TypeSocleEntPartenaire APartenaire, uint8_t AFormat, double ADateExport);
// The same over ATables and APreparation.
void ExporterTables(const std::vector<TTableExportee>& ATables,
                    const TPreparationGroupesExport& APreparation, TBaseXiSco* ABaseXiSco,
                    bool AFiltreEtablissement, uint32_t ANumeroEtablissement,
                    IPtr<ICollectionFluxImportExport>& ACollection,
                    const TypeCausesNonExportationCours& ACauses,
                    TypeSocleEntPartenaire APartenaire, uint8_t AFormat, double ADateExport);

// The flows of ACollection zipped, in its order, into an encrypted container
// for ADestinataires, with the identity of the establishments listed
// (unknown ones skipped). The container is built in memory first, then
// written into a temporary file beside ANomFichier (0600), synced; the
// previous file becomes ANomFichier + ".BAK" (replacing an older one) and
// the new one takes its place, the folder synced. Any failure leaves the
// previous file and its ".BAK" as they were and no temporary file; a file
// failure raises EOSError.
void ProduireFichierExport(TBaseXiSco* ABaseXiSco, ICollectionFluxImportExport& ACollection,
                           const UString& ANomFichier,
                           const std::vector<TypeInfosDestinataireExport>& ADestinataires,
                           const std::vector<uint32_t>& AEtablissements);

// The export file's path: ANomFichier under ARacine through the checked
// join (ECheminRefuse when it would leave it).
UString CheminFichierExport(const UString& ARacine, const UString& ANomFichier);

}  // namespace tessaron
