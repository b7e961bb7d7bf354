// The people of the host companies.
#include "school/model/life/TableSco_MaitreDeStage.h"

#include "database/InfosChamps.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/OutilsChaine.h"

namespace tessaron {

// Personal data: never printed in clear by the dumps of the rows.
TS_CHAMPS_MASQUES(TypeMaitreDeStage, u"Nom", u"Prenoms", u"NumeroAuthentifiant",
                  u"NumeroAuthentifiantENT", u"NumeroAuthentifiantCAS", u"NumeroCoordonnees");

namespace {

// Converts one UTF-16 unit at a time, so the result has as many units as the input. The cast
// through unsigned char prevents sign extension: a byte 0xE9 held in a signed char would otherwise
// become 0xFFE9 instead of 0x00E9.
UString EnAscii(UStringView ATexte) {
  UString r;
  r.reserve(ATexte.size());
  for (char16_t c : ATexte)
    r.push_back(char16_t(static_cast<unsigned char>(CaractereVersAscii(c))));
  return r;
}

bool MemeNom(UStringView A, UStringView B) {
  return ComparerSansAccentsNiCasse(A, B) == 0;
}

}  // namespace

// --- TXiMaitreDeStage_Base

TXiMaitreDeStage_Base::TXiMaitreDeStage_Base(const TCiblesMaitreDeStage& ACibles)
    : FCibles(ACibles) {
  // Leading with the company lets this unique index also serve ListerParEntreprise, which searches
  // on its first field alone.
  FIndex[0] = CreerIndex(true, {u"NumeroEntreprise", u"Nom", u"Prenoms"});
  FIndex[1] = CreerIndex(false, {u"Nom", u"Prenoms"});
  const char16_t* const LChamps[] = {u"NumeroAuthentifiant",    u"NumeroAuthentifiantCAS",
                                     u"NumeroAuthentifiantENT", u"NumeroCivilite",
                                     u"NumeroCoordonnees",      u"NumeroFonctionEntreprise"};
  // The order of LChamps fixes the positions that the ListerPar... methods pass as numbers: k = 0
  // gives FIndex[2] for NumeroAuthentifiant, k = 3 gives FIndex[5] for NumeroCivilite, and k = 5
  // fills FIndex[7], the last slot. Reordering the fields means changing those numbers too.
  for (size_t k = 0; k < std::size(LChamps); ++k) FIndex[k + 2] = CreerIndex(false, {LChamps[k]});
}

void TXiMaitreDeStage_Base::DeclarerReferencements() {
  TXiSco<TypeMaitreDeStage>::DeclarerReferencements();
  DeclarerReferencesAuthentifiants(*this, FCibles.Authentifiants, false);
  DeclarerReferenceCoordonnees(*this, FCibles.Coordonnees);
  // The final true lets the field stay 0, for a person without civility; the company and the
  // function below follow the same rule.
  if (FCibles.Civilites) DeclarerReference({u"NumeroCivilite"}, FCibles.Civilites, true);
  if (FCibles.Entreprises) DeclarerReference({u"NumeroEntreprise"}, FCibles.Entreprises, true);
  if (FCibles.Fonctions) DeclarerReference({u"NumeroFonctionEntreprise"}, FCibles.Fonctions, true);
}

uint32_t TXiMaitreDeStage_Base::ChercherParEntrepriseNomPrenoms(uint32_t AEntreprise,
                                                                UStringView ANom,
                                                                UStringView APrenoms) {
  TypeMaitreDeStage LCle;
  LCle.NumeroEntreprise = AEntreprise;
  LCle.Nom = UString(ANom);
  LCle.Prenoms = UString(APrenoms);
  return FIndex[0]->Chercher(&LCle, 0);
}

uint32_t TXiMaitreDeStage_Base::ChercherDansEntreprise(uint32_t AEntreprise, UStringView ANom,
                                                       UStringView APrenoms, bool AApproche) {
  // Only the names received are trimmed here; the stored ones are compared as they stand, whereas
  // the approximate search trims both sides.
  if (!AApproche)
    return ChercherParEntrepriseNomPrenoms(AEntreprise, Rogner(ANom), Rogner(APrenoms));
  // The names sought are reduced once, before the loop. The stored names keep their accents, which
  // MemeNom ignores when comparing.
  const UString LNom = EnAscii(Rogner(ANom)), LPrenoms = EnAscii(Rogner(APrenoms));
  // The list comes in the order of Nom, then Prenoms, so when several people match, the first in
  // that order is returned.
  for (uint32_t n : ListerParEntreprise(AEntreprise)) {
    const TypeMaitreDeStage* r = TrouverArticle(n);
    if (r && MemeNom(Rogner(r->Nom), LNom) && MemeNom(Rogner(r->Prenoms), LPrenoms)) return n;
  }
  return 0;
}

// AResponsable is written only when a contact is found; on false it keeps what the caller had put
// in it.
bool TXiMaitreDeStage_Base::ChercherResponsableEntreprise(uint32_t AEntreprise,
                                                          TypeMaitreDeStage& AResponsable) {
  for (uint32_t n : ListerParEntreprise(AEntreprise)) {
    const TypeMaitreDeStage* r = TrouverArticle(n);
    if (r && r->EstResponsableEntreprise) {
      AResponsable = *r;
      return true;
    }
  }
  return false;
}

// AChamp must be the leading field of FIndex[AIndex], because the search compares that one field
// only. The rest of the key row keeps its defaults and plays no part. With AIndex 5 and
// NumeroCivilite = 3, for example, it lists the people whose civility is number 3.
std::vector<uint32_t> TXiMaitreDeStage_Base::ListerPar(size_t AIndex,
                                                       uint32_t TypeMaitreDeStage::*AChamp,
                                                       uint32_t AValeur) {
  TypeMaitreDeStage LCle;
  LCle.*AChamp = AValeur;
  return FIndex[AIndex]->ChercherNumeros(&LCle, 1);
}

// A company of 0 lists the people attached to no company.
std::vector<uint32_t> TXiMaitreDeStage_Base::ListerParEntreprise(uint32_t AEntreprise) {
  return ListerPar(0, &TypeMaitreDeStage::NumeroEntreprise, AEntreprise);
}
std::vector<uint32_t> TXiMaitreDeStage_Base::ListerParAuthentifiant(uint32_t AAuthentifiant) {
  return ListerPar(2, &TypeMaitreDeStage::NumeroAuthentifiant, AAuthentifiant);
}
std::vector<uint32_t> TXiMaitreDeStage_Base::ListerParAuthentifiantCAS(uint32_t AAuthentifiant) {
  return ListerPar(3, &TypeMaitreDeStage::NumeroAuthentifiantCAS, AAuthentifiant);
}
std::vector<uint32_t> TXiMaitreDeStage_Base::ListerParAuthentifiantENT(uint32_t AAuthentifiant) {
  return ListerPar(4, &TypeMaitreDeStage::NumeroAuthentifiantENT, AAuthentifiant);
}
std::vector<uint32_t> TXiMaitreDeStage_Base::ListerParCivilite(uint32_t ACivilite) {
  return ListerPar(5, &TypeMaitreDeStage::NumeroCivilite, ACivilite);
}

// --- TXiMaitreDeStage

// Out of line so that the masks above are linked with the table.
TXiMaitreDeStage::TXiMaitreDeStage(const TCiblesMaitreDeStage& ACibles)
    : TXiMaitreDeStage_Base(ACibles) {}

// The base's defaults come first so that the three flags set here have the last word.
void TXiMaitreDeStage::ValeursParDefaut(TypeMaitreDeStage& AEnregistrement) {
  TXiMaitreDeStage_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.DestinataireBulletin = true;
  AEnregistrement.DestinataireLettre = true;
  AEnregistrement.EstExtrait = true;
}

}  // namespace tessaron
