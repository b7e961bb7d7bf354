// The pupils table.
#include "school/model/life/TableSco_Eleve.h"

#include <utility>

#include "database/InfosChamps.h"

namespace tessaron {

// Personal data: never printed in clear by the dumps of the rows.
TS_CHAMPS_MASQUES(TypeEleve, u"NumeroNational", u"InfoNaissance", u"NumeroSecuriteSociale");
TS_CHAMP_MASQUE(TypeNumeroSecuriteSociale);

TXiEleve::TXiEleve(TCiblesEleve ACibles) : FCibles(std::move(ACibles)) {
  FIndexNom = CreerIndex(true, {u"Nom", u"Prenom", u"InfoNaissance.Date"});
  FIndexIdentSconet = CreerIndex(false, {u"IdentSconet", u"NumeroDefautEtablissementBase"});
  FIndexNumeroNational = CreerIndexDeclare({u"NumeroNational"}, &TXiEleve::FiltreIndexNumeroNational);
  FIndexNumeroDansEtablissement = CreerIndex(false, {u"NumeroDansEtablissement"});
}

TypeModeIndexation TXiEleve::FiltreIndexNumeroNational(const TypeEleve& AEnregistrement) const {
  return AEnregistrement.NumeroNational.empty() ? modeNonIndexe : modeUnique;
}

void TXiEleve::DeclarerReferencements() {
  TXiSco<TypeEleve>::DeclarerReferencements();
  const struct {
    const char16_t* Champ;
    TXiClientServeur_* Cible;
    bool NilAccepte;
  } LReferences[] = {
      {u"NumeroAuthentifiant", FCibles.Authentifiants, false},
      {u"NumeroAuthentifiantCAS", FCibles.Authentifiants, true},
      {u"NumeroAuthentifiantENT", FCibles.Authentifiants, false},
      {u"NumeroAuthentifiantIManuel", FCibles.Authentifiants, true},
      {u"NumeroAuthentifiantImportENT", FCibles.Authentifiants, true},
      {u"NumeroCivilite", FCibles.Civilites, true},
      {u"NumeroCoordonnees", FCibles.Coordonnees, true},
      {u"NumeroDossierMedical", FCibles.DossiersMedicaux, true},
      {u"NumeroDefautEtablissementBase", FCibles.EtablissementsBase, true},
      {u"InfoNaissance.NumeroPaysNaissance", FCibles.Pays, true},
      {u"InfoNaissance.NumeroPaysNat", FCibles.Pays, true},
      {u"InfoNaissance.NumeroVilleNaissance", FCibles.Villes, true},
  };
  for (const auto& r : LReferences)
    if (r.Cible) DeclarerReference({r.Champ}, r.Cible, r.NilAccepte);
}

uint32_t TXiEleve::TrouverParNomPrenomDate(UStringView ANom, UStringView APrenom, TDateTime ADate) {
  TypeEleve LCle;
  LCle.Nom = UString(ANom);
  LCle.Prenom = UString(APrenom);
  LCle.InfoNaissance.Date = ADate;
  return FIndexNom->Chercher(&LCle, 0);
}

}  // namespace tessaron
