// The logins table and its index of deciphered logins.
#include "school/model/people/TableSco_Authentifiant.h"

#include "database/ChiffrementCorva.h"
#include "database/IndexXi.h"
#include "database/Ressources.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/OutilsChaine.h"
#include "school/model/settings/HorlogeModele.h"

namespace tessaron {

TS_CHAMPS_MASQUES(TypeAuthentifiant, u"Login", u"MotDePasse", u"MD5MotDePasse");

namespace {

std::string_view OctetsLogin(const TypeLoginChiffre& ALogin) {
  return std::string_view(reinterpret_cast<const char*>(ALogin.FValeurChiffree.data()),
                          ALogin.FValeurChiffree.size());
}

std::string CleTexte(UStringView ATexte) {
  std::string r;
  AjouterCleTri(ATexte, TXiAuthentifiant_Base::KFlagsLogin, r);
  return r;
}

// The clear text of ALogin, as GetEnClair gives it, deciphered and decoded
// into buffers of the thread that each login's key reuses (a read computes
// one key per login). Valid until the thread's next call.
UStringView EnClairDansLeFil(const TypeLoginChiffre& ALogin) {
  thread_local std::vector<uint8_t> LOctets;
  thread_local UString LClair;
  if (!TChiffrementCorva::Dechiffrer(ALogin.FValeurChiffree, LOctets))
    throw Exception(Charger(RS_ErreurDechiffrement));
  DepuisUtf8(std::string_view(reinterpret_cast<const char*>(LOctets.data()), LOctets.size()),
             LClair);
  return LClair;
}

const std::string& CleVide() {
  static const std::string LCle = CleTexte(u"");
  return LCle;
}

// The empty login and password that a record made during a bulk load (a
// read) starts with, enciphered once for the process: the read sets its own
// values in their place, without one encryption per article. A record
// created or changed with one of them still (a field its file does not
// hold) gets an empty value of its own (PoserPropresValeurs).
template <class V>
const V& VideDeChargement() {
  static const V LVide = [] {
    V v;
    v.SetEnClair(u"");
    return v;
  }();
  return LVide;
}

bool VideDeChargement(const TypeAuthentifiant& r) {
  return r.Login.FValeurChiffree == VideDeChargement<TypeLoginChiffre>().FValeurChiffree ||
         r.MotDePasse.FValeurChiffree == VideDeChargement<TypeMotDePasseChiffre>().FValeurChiffree;
}

// The record's own empty values in place of the load's.
void PoserPropresValeurs(TypeAuthentifiant& r) {
  if (r.Login.FValeurChiffree == VideDeChargement<TypeLoginChiffre>().FValeurChiffree)
    r.Login.SetEnClair(u"");
  if (r.MotDePasse.FValeurChiffree == VideDeChargement<TypeMotDePasseChiffre>().FValeurChiffree)
    r.MotDePasse.SetEnClair(u"");
}

template <class E>
int ComparerEnum(E A, E B) {
  return A == B ? 0 : (A < B ? -1 : 1);
}

}  // namespace

TXiAuthentifiant_Base::TXiAuthentifiant_Base() {
  // Empty logins (the CAS logins as created, a login not chosen yet) are no
  // logins: any number of them may share a kind and a population.
  TFiltreIndex LFiltre;
  LFiltre.Fonction = [](const void* AContexte, const void* AEnregistrement) {
    const auto* t = static_cast<const TXiAuthentifiant_Base*>(AContexte);
    const auto& r = *static_cast<const TypeAuthentifiant*>(AEnregistrement);
    const std::string& LCle = &r.Login == t->FSonde ? t->FCleSonde : t->CleLogin(r.Login);
    return LCle == CleVide() ? modeNonUnique : modeUnique;
  };
  LFiltre.Contexte = this;
  const TInfosChamps& c = GetInfosChamps();
  // The index compares the keys it keeps: the login's, then the kind and
  // the population as ComparerArticles does (one unsigned byte each).
  static_assert(sizeof(TypeGenreAuthentifiant) == 1 && sizeof(TypeGenreConnexion) == 1);
  FIndexLogin = TIndexComparaison_::CreateParFonction(
      this, LFiltre, &ComparerArticles, this,
      {c.GetInfoChamp(u"Login"), c.GetInfoChamp(u"GenreAuthentifiant"),
       c.GetInfoChamp(u"GenreConnexion")},
      {{.Cle = &AjouterCleLogin},
       {.Comparateur = &TBaseComparer::ComparerByte},
       {.Comparateur = &TBaseComparer::ComparerByte}});
  // Equal enciphered bytes or equal keys: an order, which lets a read check
  // the unique logins once, at its end.
  FIndexLogin->DeclarerComparaisonOrdonnee();
  FIndexGenres = CreerIndex(false, {u"GenreAuthentifiant", u"GenreConnexion"});
}

const std::string& TXiAuthentifiant_Base::CleLogin(const TypeLoginChiffre& ALogin) const {
  // A cleared record's login (no container) reads as the empty login.
  if (ALogin.FValeurChiffree.empty()) return CleVide();
  const std::string_view LOctets = OctetsLogin(ALogin);
  auto i = FClesLogins.find(LOctets);
  if (i != FClesLogins.end()) return i->second;
  // Raises "Erreur de déchiffrement.", which names no login.
  std::string LCle = CleTexte(EnClairDansLeFil(ALogin));
  return FClesLogins.emplace(std::string(LOctets), std::move(LCle)).first->second;
}

void TXiAuthentifiant_Base::OublierCle(const TypeLoginChiffre& ALogin) {
  if (ALogin.FValeurChiffree.empty()) return;
  if (auto i = FClesLogins.find(OctetsLogin(ALogin)); i != FClesLogins.end()) FClesLogins.erase(i);
}

int TXiAuthentifiant_Base::ComparerLogins(const TypeLoginChiffre& A,
                                          const TypeLoginChiffre& B) const {
  const bool LSondeA = &A == FSonde, LSondeB = &B == FSonde;
  if (!LSondeA && !LSondeB && A.FValeurChiffree == B.FValeurChiffree) return 0;
  // Elements of the map keep their place when it grows.
  const std::string& a = LSondeA ? FCleSonde : CleLogin(A);
  const std::string& b = LSondeB ? FCleSonde : CleLogin(B);
  return ComparerClesTri(a.c_str(), b.c_str());
}

void TXiAuthentifiant_Base::AjouterCleLogin(const void* AContexte, const void* AChamp,
                                            std::string& AOctets) {
  const auto* t = static_cast<const TXiAuthentifiant_Base*>(AContexte);
  const auto* LLogin = static_cast<const TypeLoginChiffre*>(AChamp);
  AOctets += LLogin == t->FSonde ? t->FCleSonde : t->CleLogin(*LLogin);
}

int TXiAuthentifiant_Base::ComparerArticles(const void* AContexte, const void* A, const void* B,
                                            int ANiveau) {
  const auto* t = static_cast<const TXiAuthentifiant_Base*>(AContexte);
  const auto& a = *static_cast<const TypeAuthentifiant*>(A);
  const auto& b = *static_cast<const TypeAuthentifiant*>(B);
  int r = t->ComparerLogins(a.Login, b.Login);
  if (r != 0 || ANiveau == 1) return r;
  r = ComparerEnum(a.GenreAuthentifiant, b.GenreAuthentifiant);
  if (r != 0 || ANiveau == 2) return r;
  return ComparerEnum(a.GenreConnexion, b.GenreConnexion);
}

std::vector<uint32_t> TXiAuthentifiant_Base::ChercherSonde(const TypeAuthentifiant& ACle,
                                                           int ANiveau) {
  FSonde = &ACle.Login;
  struct TFin {
    TXiAuthentifiant_Base* t;
    ~TFin() {
      t->FSonde = nullptr;
      t->FCleSonde.clear();
    }
  } LFin{this};
  return FIndexLogin->ChercherNumeros(&ACle, ANiveau);
}

std::vector<uint32_t> TXiAuthentifiant_Base::ChercherParLoginEnClair(UStringView ALogin,
                                                                     const TypeAuthentifiant& ACle,
                                                                     int ANiveau) {
  FCleSonde = CleTexte(Rogner(ALogin));
  return ChercherSonde(ACle, ANiveau);
}

std::vector<uint32_t> TXiAuthentifiant_Base::ChercherParLogin(const TypeAuthentifiant& ACle,
                                                              int ANiveau) {
  FCleSonde = ACle.Login.FValeurChiffree.empty() ? CleVide() : CleTexte(ACle.Login.GetEnClair());
  return ChercherSonde(ACle, ANiveau);
}

void TXiAuthentifiant_Base::Vider() {
  TXiSco<TypeAuthentifiant>::Vider();
  FClesLogins.clear();
}

uint32_t TXiAuthentifiant_Base::DoCreer(const void* AEnregistrement) {
  if (const auto* r = static_cast<const TypeAuthentifiant*>(AEnregistrement);
      EnChargement() && VideDeChargement(*r)) {
    TypeAuthentifiant c = *r;
    PoserPropresValeurs(c);
    return DoCreer(&c);
  }
  const uint32_t n = TXiSco<TypeAuthentifiant>::DoCreer(AEnregistrement);
  // A refused login leaves no key behind.
  if (n == 0) OublierCle(static_cast<const TypeAuthentifiant*>(AEnregistrement)->Login);
  return n;
}

uint32_t TXiAuthentifiant_Base::DoCreerEnBlocDeplace(std::span<void* const> AEnregistrements) {
  if (EnChargement())
    for (void* p : AEnregistrements)
      if (auto* r = static_cast<TypeAuthentifiant*>(p); VideDeChargement(*r))
        PoserPropresValeurs(*r);
  return TXiSco<TypeAuthentifiant>::DoCreerEnBlocDeplace(AEnregistrements);
}

bool TXiAuthentifiant_Base::DoModifier(uint32_t ANumero, const void* AEnregistrement) {
  if (const auto* r = static_cast<const TypeAuthentifiant*>(AEnregistrement);
      EnChargement() && VideDeChargement(*r)) {
    TypeAuthentifiant c = *r;
    PoserPropresValeurs(c);
    return DoModifier(ANumero, &c);
  }
  const TypeAuthentifiant* LAncien = TrouverArticle(ANumero);
  const TypeLoginChiffre& LNouveau = static_cast<const TypeAuthentifiant*>(AEnregistrement)->Login;
  TypeLoginChiffre LAncienLogin;
  const bool LChange = LAncien && LAncien->Login.FValeurChiffree != LNouveau.FValeurChiffree;
  if (LChange) LAncienLogin = LAncien->Login;
  const bool r = TXiSco<TypeAuthentifiant>::DoModifier(ANumero, AEnregistrement);
  if (LChange) OublierCle(r ? LAncienLogin : LNouveau);
  return r;
}

bool TXiAuthentifiant_Base::DoSupprimer(uint32_t ANumero) {
  TypeLoginChiffre LLogin;
  if (const TypeAuthentifiant* a = TrouverArticle(ANumero)) LLogin = a->Login;
  const bool r = TXiSco<TypeAuthentifiant>::DoSupprimer(ANumero);
  if (r) OublierCle(LLogin);
  return r;
}

void TXiAuthentifiant_Base::AssignerEtat(const TEtatXi& AEtat) {
  TXiSco<TypeAuthentifiant>::AssignerEtat(AEtat);
  // The restored records' keys are computed again at their next use.
  FClesLogins.clear();
}

void TXiAuthentifiant::ValeursParDefaut(TypeAuthentifiant& AEnregistrement) {
  TXiAuthentifiant_Base::ValeursParDefaut(AEnregistrement);
  if (EnChargement()) {
    AEnregistrement.Login = VideDeChargement<TypeLoginChiffre>();
    AEnregistrement.MotDePasse = VideDeChargement<TypeMotDePasseChiffre>();
  } else {
    AEnregistrement.Login.SetEnClair(u"");
    AEnregistrement.MotDePasse.SetEnClair(u"");
  }
  AEnregistrement.MasquerMDP = false;
  AEnregistrement.GenreModifMDP = TMMDP_Initialisation;
  // A load's record takes the stored date, which every stored form of the
  // logins holds: the clock is not read for each login of a file.
  if (!EnChargement()) AEnregistrement.DateModifMDP = HeureCouranteModele();
}

uint32_t TXiAuthentifiant::TrouverParLogin(const TypeLoginChiffre& ALogin,
                                           TypeGenreAuthentifiant AGenre,
                                           TypeGenreConnexion AConnexion) {
  TypeAuthentifiant LCle;
  LCle.Login = ALogin;
  LCle.GenreAuthentifiant = AGenre;
  LCle.GenreConnexion = AConnexion;
  const std::vector<uint32_t> r = ChercherParLogin(LCle, 0);
  return r.empty() ? 0 : r.front();
}

uint32_t TXiAuthentifiant::TrouverParLoginEnClair(UStringView ALogin, TypeGenreAuthentifiant AGenre,
                                                  TypeGenreConnexion AConnexion) {
  TypeAuthentifiant LCle;
  LCle.GenreAuthentifiant = AGenre;
  LCle.GenreConnexion = AConnexion;
  const std::vector<uint32_t> r = ChercherParLoginEnClair(ALogin, LCle, 0);
  return r.empty() ? 0 : r.front();
}

std::vector<uint32_t> TXiAuthentifiant::ListerParLoginEtGenre(const TypeLoginChiffre& ALogin,
                                                              TypeGenreAuthentifiant AGenre) {
  TypeAuthentifiant LCle;
  LCle.Login = ALogin;
  LCle.GenreAuthentifiant = AGenre;
  return ChercherParLogin(LCle, 2);
}

std::vector<uint32_t> TXiAuthentifiant::ListerParLoginEnClairEtGenre(
    UStringView ALogin, TypeGenreAuthentifiant AGenre) {
  TypeAuthentifiant LCle;
  LCle.GenreAuthentifiant = AGenre;
  return ChercherParLoginEnClair(ALogin, LCle, 2);
}

}  // namespace tessaron
