// The responsibles of the national pupil database as received.
#include "school/model/people/TableSco_ResponsableGEP.h"

#include "database/InfosChamps.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/OutilsChaine.h"

namespace tessaron {

// Personal data: never printed in clear by the dumps of the rows.
TS_CHAMPS_MASQUES(TypeResponsableGEP, u"Nom", u"Prenoms", u"Adresse1", u"Adresse2", u"Adresse3",
                  u"Adresse4", u"CodePostal", u"Email", u"Telephone", u"TelephonePortable",
                  u"AutreTelephone", u"IdPrv", u"IdentSconet");

// --- TXiResponsableGEP_Base

TXiResponsableGEP_Base::TXiResponsableGEP_Base(TXiClientServeur_* ACivilites,
                                               TXiClientServeur_* APays,
                                               TXiClientServeur_* AProfessions,
                                               TXiClientServeur_* ASituations,
                                               TXiClientServeur_* AVilles)
    : FCivilites(ACivilites),
      FPays(APays),
      FProfessions(AProfessions),
      FSituations(ASituations),
      FVilles(AVilles) {
  // With Nom first, a key lands among the copies of that name, and the tolerant search in
  // TrouverParIdentite depends on this order.
  FIndexIdentite = CreerIndex(true, {u"Nom", u"Prenoms", u"Adresse1", u"NumeroCivilite"});
  FIndexCivilite = CreerIndex(false, {u"NumeroCivilite"});
  FIndexIdentSconet = CreerIndex(false, {u"IdentSconet"});
  FIndexPays = CreerIndex(false, {u"NumeroPays"});
  FIndexProfession = CreerIndex(false, {u"NumeroProfession"});
  FIndexSituation = CreerIndex(false, {u"NumeroSituation"});
  FIndexVille = CreerIndex(false, {u"NumeroVille"});
}

void TXiResponsableGEP_Base::DeclarerReferencements() {
  TXiSco<TypeResponsableGEP>::DeclarerReferencements();
  const struct {
    const char16_t* Champ;
    TXiClientServeur_* Cible;
  } LReferences[] = {
      {u"NumeroCivilite", FCivilites},     {u"NumeroPays", FPays},
      {u"NumeroProfession", FProfessions}, {u"NumeroSituation", FSituations},
      {u"NumeroVille", FVilles},
  };
  // A null target is skipped, which leaves that number unchecked. The last argument lets a
  // reference stay 0, as NumeroVille does for a town not recognised.
  for (const auto& r : LReferences)
    if (r.Cible) DeclarerReference({r.Champ}, r.Cible, true);
}

TCardinalDynArray TXiResponsableGEP_Base::ListerAvec(TIndexComparaison_* AIndex,
                                                     uint32_t TypeResponsableGEP::*AChamp,
                                                     uint32_t AValeur) {
  TypeResponsableGEP LCle;
  LCle.*AChamp = AValeur;
  // Only the first key field is compared, so AIndex must start with the field AChamp points to;
  // the compiler accepts any uint32_t member. ListerParVille(12) sets LCle.NumeroVille to 12 and
  // searches FIndexVille.
  return AIndex->ChercherNumeros(&LCle, 1);
}

// --- TXiResponsableGEP

TXiResponsableGEP::TXiResponsableGEP(TXiClientServeur_* ACivilites, TXiClientServeur_* APays,
                                     TXiClientServeur_* AProfessions,
                                     TXiClientServeur_* ASituations, TXiClientServeur_* AVilles)
    : TXiResponsableGEP_Base(ACivilites, APays, AProfessions, ASituations, AVilles) {}

void TXiResponsableGEP::ValeursParDefaut(TypeResponsableGEP& AEnregistrement) {
  TXiResponsableGEP_Base::ValeursParDefaut(AEnregistrement);
  // Set after the inherited defaults, which could otherwise overwrite it. A TypeResponsableGEP
  // built directly still has 0 here, not the mark for no identifier.
  AEnregistrement.IdPrv = 0xFFFFFFFF;
}

uint32_t TXiResponsableGEP::TrouverParIdentiteExacte(UStringView ANom, UStringView APrenoms,
                                                     uint32_t ACivilite, UStringView AAdresse1) {
  TypeResponsableGEP LCle;
  LCle.Nom = UString(ANom);
  LCle.Prenoms = UString(APrenoms);
  LCle.Adresse1 = UString(AAdresse1);
  LCle.NumeroCivilite = ACivilite;
  // The 0 asks for the whole four-field key, where the 1 in ListerAvec stops after the first
  // field. The other fields of LCle play no part.
  return FIndexIdentite->Chercher(&LCle, 0);
}

uint32_t TXiResponsableGEP::TrouverParIdentite(UStringView ANom, UStringView APrenoms,
                                               bool ATolerant, uint32_t ACivilite,
                                               UStringView AAdresse1) {
  if (!ATolerant) return TrouverParIdentiteExacte(ANom, APrenoms, ACivilite, AAdresse1);
  TypeResponsableGEP LCle;
  // Text reduced to US-ASCII has no accents, and the collation puts an unaccented word before its
  // accented form. A key Lefevre therefore falls before a stored Lefèvre, so a search for the
  // position at or after the key can reach it.
  LCle.Nom = NormaliserSelonEncodage(ANom, TEncodage::ASCII());
  LCle.Prenoms = NormaliserSelonEncodage(APrenoms, TEncodage::ASCII());
  LCle.Adresse1 = NormaliserSelonEncodage(AAdresse1, TEncodage::ASCII());
  LCle.NumeroCivilite = ACivilite;
  bool LTrouve = false;
  // LTrouve is not read: a stored accented name is no exact match for the key, so the comparisons
  // below decide instead.
  const uint32_t n =
      FIndexIdentite->NumeroDeRang(FIndexIdentite->ChercherPosition(&LCle, 0, LTrouve));
  const TypeResponsableGEP* r = TrouverArticle(n);
  // The position may hold merely the next name in order, such as Legrand when no Lefevre exists,
  // so the row is checked against the texts as given, not the reduced key. The null test comes
  // first because the rest reads through r.
  if (!r || TextesDifferents(r->Nom, ANom) || TextesDifferents(r->Prenoms, APrenoms) ||
      TextesDifferents(r->Adresse1, AAdresse1) || r->NumeroCivilite != ACivilite)
    return 0;
  return n;
}

bool TXiResponsableGEP::TextesDifferents(UStringView A, UStringView B) {
  // Both sides are trimmed first, so " Dupré" and "DUPRE" count as the same text and give false.
  return ComparerSansAccentsNiCasse(Rogner(A), Rogner(B)) != 0;
}

TCardinalDynArray TXiResponsableGEP::ListerParCivilite(uint32_t ACivilite) {
  return ListerAvec(FIndexCivilite, &TypeResponsableGEP::NumeroCivilite, ACivilite);
}

TCardinalDynArray TXiResponsableGEP::ListerParPays(uint32_t APays) {
  return ListerAvec(FIndexPays, &TypeResponsableGEP::NumeroPays, APays);
}

TCardinalDynArray TXiResponsableGEP::ListerParProfession(uint32_t AProfession) {
  return ListerAvec(FIndexProfession, &TypeResponsableGEP::NumeroProfession, AProfession);
}

TCardinalDynArray TXiResponsableGEP::ListerParSituation(uint32_t ASituation) {
  return ListerAvec(FIndexSituation, &TypeResponsableGEP::NumeroSituation, ASituation);
}

// With AVille 0 this asks for the copies whose town was not recognised.
TCardinalDynArray TXiResponsableGEP::ListerParVille(uint32_t AVille) {
  return ListerAvec(FIndexVille, &TypeResponsableGEP::NumeroVille, AVille);
}

}  // namespace tessaron
