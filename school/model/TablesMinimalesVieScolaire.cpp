// The least school-life tables: defaults, indexes and the references to the
// addresses and the logins.
#include "school/model/TablesMinimalesVieScolaire.h"

#include <span>

namespace tessaron {

namespace {

// One row of the reference lists below. Grouping the rows lets several tables share one list and
// differ in the target they pass.
struct TChampReferenceMinimaleVS {
  const char16_t* Champ;
  bool NilAccepte;
};

// Each field refers by number to ACible; nothing when ACible is none.
void DeclarerReferencesMinimalesVS(TXiClientServeur_& ATable, TXiClientServeur_* ACible,
                                   std::span<const TChampReferenceMinimaleVS> AChamps) {
  // A table built with its default null targets can still run DeclarerReferencements; its fields
  // are then left undeclared.
  if (!ACible) return;
  // The braces make a one-field list on each pass, so three logins give three separate references
  // and not one key of three fields.
  for (const auto& c : AChamps) ATable.DeclarerReference({c.Champ}, ACible, c.NilAccepte);
}

// The logins of a person: the web-space and workspace ones required.
constexpr TChampReferenceMinimaleVS KLoginsPersonneVS[] = {
    {u"NumeroAuthentifiant", false},
    {u"NumeroAuthentifiantENT", false},
    {u"NumeroAuthentifiantCAS", true},
};

// Kept apart from KLoginsPersonneVS because TypeMaitreDeStage has no such field, so
// TXiMaitreDeStage declares the shared list without this one.
constexpr TChampReferenceMinimaleVS KLoginImportENTVS[] = {{u"NumeroAuthentifiantImportENT", true}};
constexpr TChampReferenceMinimaleVS KAdresseVS[] = {{u"NumeroCoordonnees", true}};

}  // namespace

void TXiAuthentifiant::ValeursParDefaut(TypeAuthentifiant& AEnregistrement) {
  TXiSco<TypeAuthentifiant>::ValeursParDefaut(AEnregistrement);
  // The base call comes first because it resets the record; done after it, the two texts would be
  // lost.
  AEnregistrement.Login.SetEnClair(u"");
  AEnregistrement.MotDePasse.SetEnClair(u"");
}

TXiRelationDossierInfoMedical::TXiRelationDossierInfoMedical(TXiClientServeur_* ADossiers) : FDossiers(ADossiers) {
  // ListerParDossier searches through this index, so it is created with the table, before a search
  // can be asked for.
  FIndexDossier = CreerIndex(false, {u"NumeroDossierMedical"});
}

void TXiRelationDossierInfoMedical::DeclarerReferencements() {
  TXiSco<TypeRelationDossierInfoMedical>::DeclarerReferencements();
  // Nil is refused: a link without its medical file has no meaning. NumeroInfoMedicale is not
  // declared here.
  if (FDossiers) DeclarerReference({u"NumeroDossierMedical"}, FDossiers, false);
}

std::vector<uint32_t> TXiRelationDossierInfoMedical::ListerParDossier(
    uint32_t ANumeroDossierMedical) {
  TypeRelationDossierInfoMedical LCle;
  // The index is built on this field alone, so the rest of the key record can keep its defaults.
  LCle.NumeroDossierMedical = ANumeroDossierMedical;
  return FIndexDossier->ChercherNumeros(&LCle, 1);
}

void TXiPersonnel::DeclarerReferencements() {
  TXiSco<TypePersonnel>::DeclarerReferencements();
  // The logins and the address have separate targets, so one group can be declared while the other
  // is skipped for want of a table.
  DeclarerReferencesMinimalesVS(*this, FAuthentifiants, KLoginsPersonneVS);
  DeclarerReferencesMinimalesVS(*this, FAuthentifiants, KLoginImportENTVS);
  DeclarerReferencesMinimalesVS(*this, FCoordonnees, KAdresseVS);
}

void TXiResponsable::DeclarerReferencements() {
  TXiSco<TypeResponsable>::DeclarerReferencements();
  DeclarerReferencesMinimalesVS(*this, FAuthentifiants, KLoginsPersonneVS);
  DeclarerReferencesMinimalesVS(*this, FAuthentifiants, KLoginImportENTVS);
  DeclarerReferencesMinimalesVS(*this, FCoordonnees, KAdresseVS);
}

void TXiMaitreDeStage::DeclarerReferencements() {
  TXiSco<TypeMaitreDeStage>::DeclarerReferencements();
  DeclarerReferencesMinimalesVS(*this, FAuthentifiants, KLoginsPersonneVS);
  DeclarerReferencesMinimalesVS(*this, FCoordonnees, KAdresseVS);
}

void TXiSiegeSocial::DeclarerReferencements() {
  TXiSco<TypeSiegeSocial>::DeclarerReferencements();
  DeclarerReferencesMinimalesVS(*this, FCoordonnees, KAdresseVS);
}

void TXiEntreprise::DeclarerReferencements() {
  TXiSco<TypeEntreprise>::DeclarerReferencements();
  DeclarerReferencesMinimalesVS(*this, FCoordonnees, KAdresseVS);
}

void TXiStructureAccueil::DeclarerReferencements() {
  TXiSco<TypeStructureAccueil>::DeclarerReferencements();
  DeclarerReferencesMinimalesVS(*this, FCoordonnees, KAdresseVS);
}

}  // namespace tessaron
