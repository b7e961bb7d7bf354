// The pupils of the national pupil database as received.
#include "school/model/life/TableSco_EleveGEP.h"

#include <cstring>
#include <utility>

#include "database/InfosChamps.h"

namespace tessaron {

// Personal data: never printed in clear by the dumps of the rows.
TS_CHAMPS_MASQUES(TypeEleveGEP, u"NumeroNational", u"InfoNaissance", u"IdPrv", u"IdentSconet");

namespace {

// The field of each one-field index, from rank 2 on.
constexpr const char16_t* CChampsIndex[TXiEleveGEP_Base::NbIndex - 1] = {
    u"NumeroDansEtablissement",
    u"NumeroNational",
    u"NumeroEtablissementBase",
    u"IdentSconet",
    u"NumeroCoordonneesMemoire",
    u"NumeroDivision",
    u"InfoAnneePrecedente.NumeroEtablissement",
    u"InfoAnneeEnCours.NumeroMEFGEP",
    u"InfoAnneePrecedente.NumeroMEFGEP",
    u"NumeroMotifDeSortie",
    u"InfoNaissance.NumeroPaysNaissance",
    u"InfoNaissance.NumeroPaysNat",
    u"NumeroProvenance",
    u"InfoAnneeEnCours.NumeroRegimeEleve",
    u"InfoAnneeEnCours.NumeroRegimeSortie",
    u"InfoAnneeEnCours.NumeroStatutEleve",
    u"InfoNaissance.NumeroVilleNaissance",
};

}  // namespace

// --- TXiEleveGEP_Base

TXiEleveGEP_Base::TXiEleveGEP_Base(TCiblesEleveGEP ACibles) : FCibles(std::move(ACibles)) {
  // Rank 1 sits at FIndex[0], so the field of rank r is CChampsIndex[r - 2]:
  // NumeroDansEtablissement, first in that table, has rank 2. This index is the only unique one;
  // the loop creates the others with false.
  FIndex[0] = CreerIndex(true, {u"Nom", u"Prenom", u"InfoNaissance.Date"});
  for (size_t k = 1; k < NbIndex; ++k) FIndex[k] = CreerIndex(false, {CChampsIndex[k - 1]});
}

// Two references refuse 0, the base establishment and the exit regime of the current year, and
// ValeursParDefaut gives a value to exactly these two. TXiEleve accepts an empty exit regime, this
// table does not.
void TXiEleveGEP_Base::DeclarerReferencements() {
  TXiSco<TypeEleveGEP>::DeclarerReferencements();
  const struct {
    const char16_t* Champ;
    TXiClientServeur_* Cible;
    bool NilAccepte;
  } LReferences[] = {
      {u"NumeroEtablissementBase", FCibles.EtablissementsBase, false},
      {u"InfoAnneeEnCours.NumeroRegimeSortie", FCibles.RegimesSortie, false},
      {u"NumeroCoordonneesMemoire", FCibles.CoordonneesMemoire, true},
      {u"NumeroDivision", FCibles.DivisionsGEP, true},
      {u"InfoAnneePrecedente.NumeroEtablissement", FCibles.Etablissements, true},
      {u"InfoAnneeEnCours.NumeroMEFGEP", FCibles.MEFGEP, true},
      {u"InfoAnneePrecedente.NumeroMEFGEP", FCibles.MEFGEP, true},
      {u"NumeroMotifDeSortie", FCibles.MotifsDeSortie, true},
      {u"InfoNaissance.NumeroPaysNaissance", FCibles.Pays, true},
      {u"InfoNaissance.NumeroPaysNat", FCibles.Pays, true},
      {u"NumeroProvenance", FCibles.Provenances, true},
      {u"InfoAnneeEnCours.NumeroRegimeEleve", FCibles.RegimesEleve, true},
      {u"InfoAnneeEnCours.NumeroStatutEleve", FCibles.StatutsEleve, true},
      {u"InfoNaissance.NumeroVilleNaissance", FCibles.Villes, true},
  };
  for (const auto& r : LReferences)
    if (r.Cible) DeclarerReference({r.Champ}, r.Cible, r.NilAccepte);
}

// Serves the lookups by number with one body: the rank gives the field name, the field's
// description gives its offset, and the value is written there in a blank key. ARang must be 2 or
// more, as rank 1 has no entry in CChampsIndex, and must stand for a uint32_t field: on a text
// field the copy would overwrite the inside of a string object.
TCardinalDynArray TXiEleveGEP_Base::ListerParRang(TypeRangIndex ARang, uint32_t AValeur) {
  // The ranks listed by number are those of the Cardinal fields.
  const TInfoChamp* c = GetInfosChamps().GetInfoChamp(CChampsIndex[ARang - 2]);
  TypeEleveGEP LCle;
  // For rank 7 the name read is CChampsIndex[5], NumeroDivision, and the four bytes of AValeur
  // land on that field of LCle.
  std::memcpy(reinterpret_cast<char*>(&LCle) + c->Offset(), &AValeur, sizeof AValeur);
  return Index(ARang)->ChercherNumeros(&LCle, 1);
}

// --- TXiEleveGEP

TXiEleveGEP::TXiEleveGEP(TCiblesEleveGEP ACibles) : TXiEleveGEP_Base(std::move(ACibles)) {}

// The base comes first so that its defaults do not replace the two numbers set here. A function
// that is not supplied leaves 0 in its field.
void TXiEleveGEP::ValeursParDefaut(TypeEleveGEP& AEnregistrement) {
  TXiEleveGEP_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.InfoAnneeEnCours.NumeroRegimeSortie =
      FCibles.NumeroRegimeStandard ? FCibles.NumeroRegimeStandard() : 0;
  AEnregistrement.NumeroEtablissementBase =
      FCibles.NumeroEtablissementPrincipal ? FCibles.NumeroEtablissementPrincipal() : 0;
}

uint32_t TXiEleveGEP::TrouverParNomPrenomEtDateNaissance(UStringView ANom, UStringView APrenom,
                                                         TDateTime ADate) {
  TypeEleveGEP LCle;
  LCle.Nom = UString(ANom);
  LCle.Prenom = UString(APrenom);
  LCle.InfoNaissance.Date = ADate;
  // 0 asks for a match on the whole key, and as this index is unique at most one pupil can answer.
  return Index(IndexNomPrenomDate)->Chercher(&LCle, 0);
}

}  // namespace tessaron
