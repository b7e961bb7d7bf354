/*
 * Installs the hooks through which the school services reach a dBASE reader, the course-weight
 * cache and the export root. BrancherServicesSco hands each one to its setter or registration
 * function, and DebrancherServicesSco undoes them in the same order, passing nullptr or an empty
 * string. The two hook functions are local to this unit, so they are reached through the pointers
 * given to the setters. Both root functions create the folder they return.
 */
#include "server/BranchementsServicesSco.h"

#include <span>
#include <utility>
#include <vector>

#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvPath.h"
#include "school/engine/UtilitaireSco_PoidsCours.h"
#include "school/exchange/ExportEmploiDuTempsVersENT.h"
#include "school/exchange/FichierDBase.h"
#include "school/exchange/ImplConfigurationImportAutoKiVBase.h"
#include "school/model/settings/GestionnaireRepertoires.h"
#include "school/structure/DestinationsExport.h"
#include "school/structure/MatiereRegles.h"
#include "school/structure/SuppressionMatiere.h"

namespace tessaron {

namespace {

// The (MAT, COURT) pairs of the file; a file the reader refuses raises.
std::vector<std::pair<UString, UString>> LireMatieresDbf(const std::filesystem::path& AFichier) {
  std::vector<std::pair<UString, UString>> r;
  auto LAction = Nouveau<TActionLectureArticleDBaseCallBack>([&r](TFichierDBase& f) {
    r.emplace_back(f.TexteChaine(u"MAT", true), f.TexteChaine(u"COURT", true));
    return false;
  });
  // A false result becomes an exception, so the pairs gathered before an interruption are dropped
  // and never returned as a complete list.
  if (!TFichierDBase::LireArticles(DepuisUtf8(AFichier.string()), *LAction))
    throw EDBError(u"Lecture interrompue : " + DepuisUtf8(AFichier.filename().string()));
  return r;
}

// Does nothing without a base, or when the base's cache is missing or not open.
void InvaliderPoidsCours(TBaseXiSco* ABase, std::span<const uint32_t> ACours) {
  if (ABase == nullptr) return;
  TCachePoidsCours* c = TCachePoidsCours::DeLaBase(*ABase);
  if (c != nullptr && c->EstOuvert()) c->InvaliderCours(ACours);
}

}  // namespace

UString RacineExportsInstance(const UString& ADossierDonnees) {
  const UString r = TPath::Make(ADossierDonnees, u"Exports");
  TDirectory::CreateDirectory(r);
  return r;
}

UString RacineExportsServeur(IGestionnaireRepertoire* AGestionnaire,
                             const UString& ADossierDonnees) {
  UString r;
  if (AGestionnaire != nullptr) AGestionnaire->GetRepertoire(u"EXPORTATION", r);
  // Whether r is empty decides alone: a null manager and a code with no folder take the same path.
  if (r.empty())
    return ADossierDonnees.empty() ? UString() : RacineExportsInstance(ADossierDonnees);
  if (!ADossierDonnees.empty()) r = TPath::Make(ADossierDonnees, r);
  TDirectory::CreateDirectory(r);
  return r;
}

void BrancherServicesSco(const UString& ADossierDonnees) {
  DefinirLecteurMatieresDbf(&LireMatieresDbf);
  DefinirInvalidationPoidsCours(&InvaliderPoidsCours);
  // The test keeps RacineExportsInstance, which creates a folder, from running without a data
  // folder.
  DefinirRacineExport(ADossierDonnees.empty() ? UString() : RacineExportsInstance(ADossierDonnees));
  InscrireExportENTPossible();
  InscrireConfigurationLectureAutoKiV();
}

void DebrancherServicesSco() {
  DefinirLecteurMatieresDbf(nullptr);
  DefinirInvalidationPoidsCours(nullptr);
  DefinirRacineExport(UString());
  RetirerExportENTPossible();
  RetirerConfigurationLectureAutoKiV();
}

}  // namespace tessaron
