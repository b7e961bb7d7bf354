// The responsibles table.
#include "school/model/people/TableSco_Responsable.h"

#include <algorithm>

#include "database/InfosChamps.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/OutilsChaine.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/structure/TableSco_MetaMatiere.h"

namespace tessaron {

TS_CHAMPS_MASQUES(TypeResponsable, u"Nom", u"Prenoms", u"IdPrv", u"IdentSconet");

namespace {

// Where a tolerant walk of the identity index starts: at the key reduced to
// US-ASCII (ACleReduite) or at the given texts (ACle), the earlier, then back
// over the entries just before it whose name AMemeNom accepts. A reduced
// name may sort past the rows of its own name ("Cœur" collates as "coeur"
// but reduces to "Cour"); the rows of one name, case and accents aside,
// follow each other in the index.
template <class TMemeNom>
int32_t DebutParcoursTolerant(const TXiResponsable& ATable, TIndexComparaison_* AIndex,
                              const TypeResponsable& ACleReduite, const TypeResponsable& ACle,
                              int ANiveau, TMemeNom AMemeNom) {
  bool LTrouve = false;
  int32_t LRang = std::min(AIndex->ChercherPosition(&ACleReduite, ANiveau, LTrouve),
                           AIndex->ChercherPosition(&ACle, ANiveau, LTrouve));
  while (LRang > 1) {
    const TypeResponsable* p = ATable.TrouverArticle(AIndex->NumeroDeRang(LRang - 1));
    if (!p || !AMemeNom(*p)) break;
    --LRang;
  }
  return LRang;
}

}  // namespace

// --- TXiResponsable_Base

TXiResponsable_Base::TXiResponsable_Base(TXiClientServeur_* AAuthentifiants,
                                         TXiClientServeur_* ACivilites,
                                         TXiCoordonnees* ACoordonnees, TXiClientServeur_* AVoviVev,
                                         TXiClientServeur_* AProfessions,
                                         TXiClientServeur_* ASituations)
    : FAuthentifiants(AAuthentifiants),
      FCivilites(ACivilites),
      FCoordonnees(ACoordonnees),
      FVoviVev(AVoviVev),
      FProfessions(AProfessions),
      FSituations(ASituations) {
  FIndexIdentite = CreerIndex(true, {u"Nom", u"Prenoms", u"NumeroCivilite", u"NumeroCoordonnees"});
  FIndexIdPrv = CreerIndexDeclare({u"IdPrv"}, &TXiResponsable_Base::FiltreIndexIdPrv);
  FIndexAuthentifiantENT = CreerIndex(false, {u"NumeroAuthentifiantENT"});
  FIndexIdentSconet = CreerIndex(false, {u"IdentSconet"});
  FIndexAuthentifiant = CreerIndex(false, {u"NumeroAuthentifiant"});
  FIndexAuthentifiantCAS = CreerIndex(false, {u"NumeroAuthentifiantCAS"});
  FIndexAuthentifiantImportENT = CreerIndex(false, {u"NumeroAuthentifiantImportENT"});
  FIndexCivilite = CreerIndex(false, {u"NumeroCivilite"});
  FIndexCoordonnees = CreerIndex(false, {u"NumeroCoordonnees"});
  FIndexVoviVev = CreerIndex(false, {u"NumeroVoviVev"});
  FIndexProfession = CreerIndex(false, {u"NumeroProfession"});
  FIndexSituation = CreerIndex(false, {u"NumeroSituation"});
}

void TXiResponsable_Base::DeclarerReferencements() {
  TXiSco<TypeResponsable>::DeclarerReferencements();
  DeclarerReferencesAuthentifiants(*this, FAuthentifiants, true);
  DeclarerReferenceCoordonnees(*this, FCoordonnees);
  const struct {
    const char16_t* Champ;
    TXiClientServeur_* Cible;
  } LReferences[] = {
      {u"NumeroCivilite", FCivilites},
      {u"NumeroVoviVev", FVoviVev},
      {u"NumeroProfession", FProfessions},
      {u"NumeroSituation", FSituations},
  };
  for (const auto& r : LReferences)
    if (r.Cible) DeclarerReference({r.Champ}, r.Cible, true);
}

TypeModeIndexation TXiResponsable_Base::FiltreIndexIdPrv(
    const TypeResponsable& AEnregistrement) const {
  return AEnregistrement.IdPrv == CIdPrvAucun ? modeNonUnique : modeUnique;
}

std::vector<uint32_t> TXiResponsable_Base::ListerAvec(TIndexComparaison_* AIndex,
                                                      uint32_t TypeResponsable::*AChamp,
                                                      uint32_t AValeur) {
  TypeResponsable LCle;
  LCle.*AChamp = AValeur;
  return AIndex->ChercherNumeros(&LCle, 1);
}

// --- TXiResponsable

TXiResponsable::TXiResponsable(TXiClientServeur_* AAuthentifiants, TXiClientServeur_* ACivilites,
                               TXiCoordonnees* ACoordonnees, TXiClientServeur_* AVoviVev,
                               TXiClientServeur_* AProfessions, TXiClientServeur_* ASituations)
    : TXiResponsable_Base(AAuthentifiants, ACivilites, ACoordonnees, AVoviVev, AProfessions,
                          ASituations) {}

void TXiResponsable::ValeursParDefaut(TypeResponsable& AEnregistrement) {
  TXiResponsable_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.EstExtrait = true;
  AEnregistrement.DestinataireInfosGenerales = true;
  AEnregistrement.IdPrv = CIdPrvAucun;
}

uint32_t TXiResponsable::TrouverParIdPrv(uint32_t AIdPrv) {
  TypeResponsable LCle;
  LCle.IdPrv = AIdPrv;
  // The unassigned identifier is shared: it designates nobody.
  return ChercherSiUnique(FIndexIdPrv, LCle);
}

std::vector<uint32_t> TXiResponsable::ListerParAuthentifiant(uint32_t ANumeroAuthentifiant) {
  return ListerAvec(FIndexAuthentifiant, &TypeResponsable::NumeroAuthentifiant,
                    ANumeroAuthentifiant);
}

std::vector<uint32_t> TXiResponsable::ListerParAuthentifiantCAS(uint32_t ANumeroAuthentifiant) {
  return ListerAvec(FIndexAuthentifiantCAS, &TypeResponsable::NumeroAuthentifiantCAS,
                    ANumeroAuthentifiant);
}

std::vector<uint32_t> TXiResponsable::ListerParAuthentifiantENT(uint32_t ANumeroAuthentifiant) {
  return ListerAvec(FIndexAuthentifiantENT, &TypeResponsable::NumeroAuthentifiantENT,
                    ANumeroAuthentifiant);
}

std::vector<uint32_t> TXiResponsable::ListerParCivilite(uint32_t ANumeroCivilite) {
  return ListerAvec(FIndexCivilite, &TypeResponsable::NumeroCivilite, ANumeroCivilite);
}

std::vector<uint32_t> TXiResponsable::ListerParCoordonnees(uint32_t ANumeroCoordonnees) {
  return ListerAvec(FIndexCoordonnees, &TypeResponsable::NumeroCoordonnees, ANumeroCoordonnees);
}

std::vector<uint32_t> TXiResponsable::ListerParProfession(uint32_t ANumeroProfession) {
  return ListerAvec(FIndexProfession, &TypeResponsable::NumeroProfession, ANumeroProfession);
}

std::vector<uint32_t> TXiResponsable::ListerParSituation(uint32_t ANumeroSituation) {
  return ListerAvec(FIndexSituation, &TypeResponsable::NumeroSituation, ANumeroSituation);
}

std::vector<uint32_t> TXiResponsable::ListerParVille(uint32_t ANumeroVille) {
  std::vector<uint32_t> r;
  for (uint32_t n : GetNumerosArticles())
    if (GetNumeroVille(n) == ANumeroVille) r.push_back(n);
  return r;
}

std::vector<uint32_t> TXiResponsable::ListerParNomEtPrenoms(UStringView ANom, UStringView APrenoms,
                                                            bool ATolerant) {
  TypeResponsable LCle;
  ValeursParDefaut(LCle);
  LCle.Nom = UString(ANom);
  LCle.Prenoms = UString(APrenoms);
  if (!ATolerant) return FIndexIdentite->ChercherNumeros(&LCle, 2);
  TypeResponsable LCleReduite = LCle;
  LCleReduite.Nom = CleLibelleApproche(ANom);
  LCleReduite.Prenoms = CleLibelleApproche(APrenoms);
  auto LMemeNom = [ANom](const TypeResponsable& p) {
    return ComparerSansAccentsNiCasse(p.Nom, ANom) == 0;
  };
  std::vector<uint32_t> r;
  for (int32_t k = DebutParcoursTolerant(*this, FIndexIdentite, LCleReduite, LCle, 2, LMemeNom);;
       ++k) {
    const uint32_t n = FIndexIdentite->NumeroDeRang(k);
    const TypeResponsable* p = n ? TrouverArticle(n) : nullptr;
    if (!p || !LMemeNom(*p)) break;
    if (ComparerSansAccentsNiCasse(p->Prenoms, APrenoms) == 0) r.push_back(n);
  }
  return r;
}

uint32_t TXiResponsable::TrouverParIdentite(UStringView ANom, UStringView APrenoms, bool ATolerant,
                                            uint32_t ANumeroCivilite, UStringView ALigne1) {
  TypeResponsable LCle;
  ValeursParDefaut(LCle);
  LCle.NumeroCivilite = ANumeroCivilite;
  if (!ATolerant) {
    LCle.Nom = UString(ANom);
    LCle.Prenoms = UString(APrenoms);
    for (uint32_t n : FIndexIdentite->ChercherNumeros(&LCle, 3))
      if (ArticleExiste(n) && ComparerSelonLocale(GetAdresse1(n), ALigne1, NORM_IGNORECASE) == 0)
        return n;
    return 0;
  }
  LCle.Nom = UString(ANom);
  LCle.Prenoms = UString(APrenoms);
  TypeResponsable LCleReduite = LCle;
  LCleReduite.Nom = CleLibelleApproche(ANom);
  LCleReduite.Prenoms = CleLibelleApproche(APrenoms);
  const UString LLigne1 = CleLibelleApproche(ALigne1);
  auto LMemeNom = [ANom](const TypeResponsable& p) { return !TextesDifferents(p.Nom, ANom); };
  for (int32_t k = DebutParcoursTolerant(*this, FIndexIdentite, LCleReduite, LCle, 3, LMemeNom);;
       ++k) {
    const uint32_t n = FIndexIdentite->NumeroDeRang(k);
    const TypeResponsable* p = n ? TrouverArticle(n) : nullptr;
    if (!p || !LMemeNom(*p)) return 0;
    if (TextesDifferents(p->Prenoms, APrenoms) || p->NumeroCivilite != ANumeroCivilite) continue;
    if (!TextesDifferents(CleLibelleApproche(GetAdresse1(n)), LLigne1)) return n;
  }
}

bool TXiResponsable::EstDelegue(uint32_t ANumero) const {
  const TypeResponsable* r = TrouverArticle(ANumero);
  return r && r->EstDelegue;
}

TypeCoordonnees TXiResponsable::GetCoordonnees(uint32_t ANumero) const {
  if (!FCoordonnees) return {};
  const TypeResponsable* r = TrouverArticle(ANumero);
  if (const TypeCoordonnees* c = r ? FCoordonnees->TrouverArticle(r->NumeroCoordonnees) : nullptr)
    return *c;
  TypeCoordonnees LDefaut;
  FCoordonnees->ValeursParDefaut(LDefaut);
  return LDefaut;
}

uint32_t TXiResponsable::GetNumeroVille(uint32_t ANumero) const {
  return GetCoordonnees(ANumero).NumeroVille;
}
uint32_t TXiResponsable::GetNumeroPays(uint32_t ANumero) const {
  return GetCoordonnees(ANumero).NumeroPays;
}
bool TXiResponsable::GetSMSAutorise(uint32_t ANumero) const {
  return GetCoordonnees(ANumero).SMSAutorise;
}
bool TXiResponsable::GetCourrierPapierAutorise(uint32_t ANumero) const {
  return GetCoordonnees(ANumero).CourrierPapierAutorise;
}
bool TXiResponsable::GetAdressePrivee(uint32_t ANumero) const {
  return GetCoordonnees(ANumero).AdressePrivee;
}
UString TXiResponsable::GetAdresse1(uint32_t ANumero) const {
  return GetCoordonnees(ANumero).Adresse1;
}
UString TXiResponsable::GetAdresse2(uint32_t ANumero) const {
  return GetCoordonnees(ANumero).Adresse2;
}
UString TXiResponsable::GetAdresse3(uint32_t ANumero) const {
  return GetCoordonnees(ANumero).Adresse3;
}
UString TXiResponsable::GetAdresse4(uint32_t ANumero) const {
  return GetCoordonnees(ANumero).Adresse4;
}
UString TXiResponsable::GetCodePostal(uint32_t ANumero) const {
  return GetCoordonnees(ANumero).CodePostal;
}
UString TXiResponsable::GetTelephoneFixe(uint32_t ANumero) const {
  return GetCoordonnees(ANumero).TelephoneFixe;
}
UString TXiResponsable::GetAutreTelephone(uint32_t ANumero) const {
  return GetCoordonnees(ANumero).AutreTelephone;
}
UString TXiResponsable::GetTelephonePortable(uint32_t ANumero) const {
  return GetCoordonnees(ANumero).TelephonePortable.Numero;
}
UString TXiResponsable::GetEmail(uint32_t ANumero) const {
  return GetCoordonnees(ANumero).Email;
}

bool TXiResponsable::ATelephonePortable(uint32_t ANumero) const {
  return !Rogner(GetTelephonePortable(ANumero)).empty();
}

bool TXiResponsable::AdresseDifferente(uint32_t A, uint32_t B) const {
  const TypeCoordonnees a = GetCoordonnees(A);
  const TypeCoordonnees b = GetCoordonnees(B);
  auto LDiffere = [](const UString& AChampA, const UString& AChampB) {
    return !AChampB.empty() && TextesDifferents(AChampA, AChampB);
  };
  return LDiffere(a.Adresse1, b.Adresse1) || LDiffere(a.Adresse2, b.Adresse2) ||
         LDiffere(a.CodePostal, b.CodePostal) ||
         (b.NumeroVille != 0 && b.NumeroVille != a.NumeroVille);
}

bool TXiResponsable::TextesDifferents(UStringView A, UStringView B) {
  return !LibellesApprochesEgaux(A, B);
}

}  // namespace tessaron
