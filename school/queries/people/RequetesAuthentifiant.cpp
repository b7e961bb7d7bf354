// The logins' queries of the six kinds of person.
#include "school/queries/people/RequetesAuthentifiant.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "database/Codage.h"
#include "database/IndexXi.h"
#include "database/SourceAleatoire.h"
#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/OutilsChaine.h"

namespace tessaron {

// Fields by kind of login, in the order of TypeGenreAuthentifiant.
#define TS_CHAMPS_AUTH_3 \
  u"NumeroAuthentifiant", u"NumeroAuthentifiantENT", u"NumeroAuthentifiantCAS"
const std::array<TGenrePersonnesAuthentifiant, KNbGenresPersonnesAuthentifiant>
    KGenresPersonnesAuthentifiants = {{
        {u"TRequetesAuthentifiantEleve",
         u"TXiEleve",
         GConnex_Eleves,
         {TS_CHAMPS_AUTH_3, nullptr, u"NumeroAuthentifiantIManuel", nullptr},
         u"Nom",
         u"Prenom"},
        {u"TRequetesAuthentifiantInspecteur",
         u"TXiInspecteurPedagogique",
         GConnex_Academie,
         {TS_CHAMPS_AUTH_3, nullptr, nullptr, nullptr},
         u"Nom",
         u"Prenom"},
        {u"TRequetesAuthentifiantMaitreDeStage",
         u"TXiMaitreDeStage",
         GConnex_MaitresStages,
         {TS_CHAMPS_AUTH_3, nullptr, nullptr, nullptr},
         u"Nom",
         u"Prenoms"},
        {u"TRequetesAuthentifiantPersonnel",
         u"TXiPersonnel",
         GConnex_PersonnelProfs,
         {TS_CHAMPS_AUTH_3, nullptr, nullptr, nullptr},
         u"Nom",
         u"Prenom"},
        {u"TRequetesAuthentifiantProfesseur",
         u"TXiProfesseur",
         GConnex_PersonnelProfs,
         {TS_CHAMPS_AUTH_3, u"NumeroAuthentifiantTulvanex", u"NumeroAuthentifiantIManuel", nullptr},
         u"Nom",
         u"Prenom"},
        {u"TRequetesAuthentifiantResponsable",
         u"TXiResponsable",
         GConnex_Resp,
         {TS_CHAMPS_AUTH_3, nullptr, nullptr, nullptr},
         u"Nom",
         u"Prenoms"},
    }};
#undef TS_CHAMPS_AUTH_3

namespace {

constexpr int32_t KNbEssais = 1000;

uint32_t LireNumero(const TInfoChamp* AChamp, const void* AEnregistrement) {
  uint32_t v;
  std::memcpy(&v, AChamp->Adresse(AEnregistrement), sizeof v);
  return v;
}

// Upper case, without hyphens, underscores, commas and apostrophes.
UString PreparerNom(UStringView ATexte) {
  UString r = MajusculesLocale(ATexte);
  std::erase_if(r, [](char16_t c) { return c == u'-' || c == u'_' || c == u',' || c == u'\''; });
  return r;
}

void CompleterChiffres(UString& ALogin, TypeGenreAuthentifiant AGenre) {
  const size_t LMinimum =
      static_cast<size_t>(TRequetesAuthentifiant::LongueurMinimaleLogin(AGenre));
  while (ALogin.size() < LMinimum) ALogin += static_cast<char16_t>(u'0' + TirerEntierAleatoire(9));
}

UString Debut(const UString& ATexte, size_t ANombre) {
  return ATexte.substr(0, std::min(ANombre, ATexte.size()));
}

}  // namespace

TRequetesAuthentifiant::TRequetesAuthentifiant(const TGenrePersonnesAuthentifiant& AGenre,
                                               TXiAuthentifiant* AAuthentifiants,
                                               TXiClientServeur_* APersonnes,
                                               IParametresConfiguration* AParametres)
    : FGenre(AGenre),
      FAuthentifiants(AAuthentifiants),
      FPersonnes(APersonnes),
      FParametres(AParametres) {
  for (size_t g = 0; g < FChamps.size(); ++g) {
    const TInfoChamp* c = Champ(FGenre.ChampsAuthentifiant[g]);
    FChamps[g] = c && c->TypeInfo() == InfoType<uint32_t>() ? c : nullptr;
  }
  FChampNom = Champ(FGenre.ChampNom);
  FChampPrenom = Champ(FGenre.ChampPrenom);
  if (FChampNom && FChampNom->TypeInfo() != InfoType<UString>()) FChampNom = nullptr;
  if (FChampPrenom && FChampPrenom->TypeInfo() != InfoType<UString>()) FChampPrenom = nullptr;
}

const TInfoChamp* TRequetesAuthentifiant::Champ(const char16_t* ANom) const {
  if (!FPersonnes || !ANom) return nullptr;
  return FPersonnes->GetInfosChamps().GetInfoChamp(ANom);
}

const TInfoChamp* TRequetesAuthentifiant::ChampGenre(TypeGenreAuthentifiant AGenre) const {
  return static_cast<size_t>(AGenre) < FChamps.size() ? FChamps[AGenre] : nullptr;
}

bool TRequetesAuthentifiant::PossedeGenre(TypeGenreAuthentifiant AGenre) const {
  return ChampGenre(AGenre) != nullptr;
}

uint32_t TRequetesAuthentifiant::GetNumeroAuthentifiant(uint32_t AIndividu,
                                                        TypeGenreAuthentifiant AGenre) {
  const TInfoChamp* c = ChampGenre(AGenre);
  const void* r = c && AIndividu != 0 ? FPersonnes->Enregistrement(AIndividu) : nullptr;
  return r ? LireNumero(c, r) : 0;
}

uint32_t TRequetesAuthentifiant::GetIndividuParAuthentifiant(uint32_t AAuthentifiant,
                                                             TypeGenreAuthentifiant AGenre) {
  const TInfoChamp* c = ChampGenre(AGenre);
  if (!c || AAuthentifiant == 0) return 0;
  // Through an index of the people's table led by the field, else by a walk.
  for (const TPossede<THookXi>& h : FPersonnes->Hooks()) {
    if (!h->Classe().HeriteDe(TIndexComparaison_::ClasseStatique())) continue;
    auto* i = static_cast<TIndexComparaison_*>(h.get());
    if (i->ChampsCle().empty() || i->ChampsCle()[0] != c) continue;
    TCustomXi::TBufferTmp LCle(FPersonnes);
    std::memcpy(c->Adresse(LCle.Get()), &AAuthentifiant, sizeof AAuthentifiant);
    const std::vector<uint32_t> n = i->ChercherNumeros(LCle.Get(), 1);
    // A partial index may leave rows out: trust only what it holds.
    if (!n.empty()) return n.size() == 1 ? n.front() : 0;
  }
  uint32_t r = 0;
  for (uint32_t n : *FPersonnes) {
    if (LireNumero(c, FPersonnes->Enregistrement(n)) != AAuthentifiant) continue;
    if (r != 0) return 0;
    r = n;
  }
  return r;
}

void TRequetesAuthentifiant::GetNomEtPrenom(uint32_t AIndividu, UString& ANom, UString& APrenom) {
  TCustomXi::VerifierArticleExiste(FPersonnes, AIndividu, false);
  const void* r = FPersonnes->Enregistrement(AIndividu);
  ANom = FChampNom ? *static_cast<const UString*>(FChampNom->Adresse(r)) : UString();
  APrenom = FChampPrenom ? *static_cast<const UString*>(FChampPrenom->Adresse(r)) : UString();
}

TypeAuthentifiant TRequetesAuthentifiant::LireAuthentifiant(uint32_t AIndividu,
                                                            TypeGenreAuthentifiant AGenre) {
  TypeAuthentifiant r;
  const uint32_t n = GetNumeroAuthentifiant(AIndividu, AGenre);
  if (FAuthentifiants && n != 0 && FAuthentifiants->Lire(n, r)) return r;
  if (FAuthentifiants)
    FAuthentifiants->ValeursParDefaut(r);
  else {
    r.Login.SetEnClair(u"");
    r.MotDePasse.SetEnClair(u"");
  }
  r.GenreAuthentifiant = AGenre;
  r.GenreConnexion = FGenre.Connexion;
  return r;
}

uint32_t TRequetesAuthentifiant::TrouverIndividuParLogin(const TypeLoginChiffre& ALogin,
                                                         TypeGenreAuthentifiant AGenre) {
  if (!FAuthentifiants) return 0;
  const uint32_t n = FAuthentifiants->TrouverParLogin(ALogin, AGenre, FGenre.Connexion);
  return n == 0 ? 0 : GetIndividuParAuthentifiant(n, AGenre);
}

bool TRequetesAuthentifiant::LoginUtiliseParAutre(const TypeLoginChiffre& ALogin,
                                                  TypeGenreAuthentifiant AGenre, uint32_t AIndividu,
                                                  uint32_t& AAuthentifiant) {
  AAuthentifiant =
      FAuthentifiants ? FAuthentifiants->TrouverParLogin(ALogin, AGenre, FGenre.Connexion) : 0;
  if (AAuthentifiant == 0) return false;
  return AIndividu == 0 || AAuthentifiant != GetNumeroAuthentifiant(AIndividu, AGenre);
}

bool TRequetesAuthentifiant::LoginLibre(const TypeLoginChiffre& ALogin,
                                        TypeGenreAuthentifiant AGenre, uint32_t AIndividu) {
  uint32_t LTrouve = 0;
  return !LoginUtiliseParAutre(ALogin, AGenre, AIndividu, LTrouve);
}

namespace {

bool PrisParmi(const std::vector<uint32_t>& ANumeros, uint32_t APropre) {
  return !ANumeros.empty() && !(ANumeros.size() == 1 && ANumeros.front() == APropre);
}

}  // namespace

bool TRequetesAuthentifiant::LoginPris(const TypeLoginChiffre& ALogin,
                                       TypeGenreAuthentifiant AGenre, uint32_t AAuthentifiant) {
  return FAuthentifiants &&
         PrisParmi(FAuthentifiants->ListerParLoginEtGenre(ALogin, AGenre), AAuthentifiant);
}

bool TRequetesAuthentifiant::LoginPrisEnClair(UStringView ALogin, TypeGenreAuthentifiant AGenre,
                                              uint32_t AAuthentifiant) {
  return FAuthentifiants &&
         PrisParmi(FAuthentifiants->ListerParLoginEnClairEtGenre(ALogin, AGenre), AAuthentifiant);
}

int32_t TRequetesAuthentifiant::LongueurMinimaleLogin(TypeGenreAuthentifiant AGenre) {
  return AGenre == GAut_ENT ? 16 : 5;
}

TypeLoginChiffre TRequetesAuthentifiant::RendreLoginUnique(UStringView ABase,
                                                           TypeGenreAuthentifiant AGenre,
                                                           uint32_t AIndividu) {
  const uint32_t LPropre = AIndividu != 0 ? GetNumeroAuthentifiant(AIndividu, AGenre) : 0;
  UString LCandidat(ABase);
  for (int32_t k = 0; k < KNbEssais; ++k) {
    if (k > 0) {
      LCandidat.assign(ABase);
      for (char c : std::to_string(k)) LCandidat += static_cast<char16_t>(c);
    }
    if (!LoginPrisEnClair(LCandidat, AGenre, LPropre)) {
      TypeLoginChiffre r;
      r.SetEnClair(LCandidat);
      return r;
    }
  }
  throw Exception(Charger(RS_ImpossibleGenererIdentifiantUnique));
}

void TRequetesAuthentifiant::Terminer(UStringView ATexte, TypeGenreAuthentifiant AGenre,
                                      uint32_t AIndividu, TypeLoginChiffre& ALogin) {
  ALogin =
      RendreLoginUnique(NormaliserSelonEncodage(ATexte, TEncodage::ASCII()), AGenre, AIndividu);
}

void TRequetesAuthentifiant::GenererLogin(uint32_t AIndividu, TypeModeCalculLogin AMode,
                                          TypeGenreAuthentifiant AGenre, TypeLoginChiffre& ALogin) {
  UString LNom, LPrenom;
  GetNomEtPrenom(AIndividu, LNom, LPrenom);
  switch (AMode) {
    case MCL_Nom:
      return GenererLoginNom(LNom, LPrenom, AGenre, AIndividu, ALogin);
    case MCL_3LettresNomEt2LettresPrenom:
      return GenererLogin3LettresNomEt2LettresPrenom(LNom, LPrenom, AGenre, AIndividu, ALogin);
    case MCL_Aleatoire:
      return GenererLoginAleatoire(AGenre, AIndividu, ALogin);
    case MCL_InitialeNomEtPrenomEntier:
      return GenererLoginInitialeEtNom(LNom, LPrenom, AGenre, AIndividu, ALogin);
  }
  // A mode out of range builds nothing.
  ALogin.SetEnClair(u"");
}

void TRequetesAuthentifiant::GenererLoginNom(UStringView ANom, UStringView APrenom,
                                             TypeGenreAuthentifiant AGenre, uint32_t AIndividu,
                                             TypeLoginChiffre& ALogin) {
  ALogin.SetEnClair(u"");
  UString LLogin(Rogner(PreparerNom(ANom)));
  const UString LPrenom(Rogner(PreparerNom(APrenom)));
  const size_t LMinimum = static_cast<size_t>(LongueurMinimaleLogin(AGenre));
  if (LLogin.size() < LMinimum) {
    LLogin += Debut(LPrenom, LMinimum - LLogin.size());
    CompleterChiffres(LLogin, AGenre);
  }
  Terminer(LLogin, AGenre, AIndividu, ALogin);
}

void TRequetesAuthentifiant::GenererLogin3LettresNomEt2LettresPrenom(UStringView ANom,
                                                                     UStringView APrenom,
                                                                     TypeGenreAuthentifiant AGenre,
                                                                     uint32_t AIndividu,
                                                                     TypeLoginChiffre& ALogin) {
  ALogin.SetEnClair(u"");
  UString LLogin = Debut(PreparerNom(ANom), 3) + Debut(PreparerNom(APrenom), 2);
  CompleterChiffres(LLogin, AGenre);
  Terminer(LLogin, AGenre, AIndividu, ALogin);
}

void TRequetesAuthentifiant::GenererLoginInitialeEtNom(UStringView ANom, UStringView APrenom,
                                                       TypeGenreAuthentifiant AGenre,
                                                       uint32_t AIndividu,
                                                       TypeLoginChiffre& ALogin) {
  ALogin.SetEnClair(u"");
  UString LLogin = Debut(PreparerNom(APrenom), 1) + PreparerNom(ANom);
  CompleterChiffres(LLogin, AGenre);
  Terminer(LLogin, AGenre, AIndividu, ALogin);
}

void TRequetesAuthentifiant::GenererLoginAleatoire(TypeGenreAuthentifiant AGenre,
                                                   uint32_t /*AIndividu*/,
                                                   TypeLoginChiffre& ALogin) {
  ALogin.SetEnClair(u"");
  const TypesPwdChar LPossibles =
      AGenre == GAut_ENT ? TypesPwdChar{tcMaj, tcNum} : TypesPwdChar{tcMaj};
  for (int32_t k = 0; k < KNbEssais; ++k) {
    const UString LTexte =
        TCustomCodage::GetRandomString(LongueurMinimaleLogin(AGenre), true, LPossibles, {});
    ALogin.SetEnClair(LTexte);
    if (!LoginPrisEnClair(LTexte, AGenre, 0)) return;
  }
}

void TRequetesAuthentifiant::GenererLoginSelonMode(UStringView ANom, UStringView APrenom,
                                                   uint32_t AIndividu,
                                                   TypeGenreAuthentifiant AGenre,
                                                   TypeLoginChiffre& ALogin) {
  switch (AGenre) {
    case GAut_Nebrix:
      return GenererLoginNom(ANom, APrenom, GAut_Nebrix, AIndividu, ALogin);
    case GAut_ENT:
      return GenererLoginAleatoire(GAut_ENT, AIndividu, ALogin);
    case GAut_CAS:
      return ALogin.SetEnClair(u"");
    case GAut_Tulvanex:
      return GenererLoginNom(ANom, u"", GAut_Tulvanex, AIndividu, ALogin);
    case GAut_IManuel:
    case GAut_ImportENT:
      return;
  }
}

void TRequetesAuthentifiant::GenererChaineAleatoire(int32_t ALongueur,
                                                    TypeMotDePasseChiffre& AMotDePasse) {
  const int32_t LLongueur =
      std::max(ALongueur, FParametres ? FParametres->GetTailleMinMotDePasse() : 0);
  const TypeOptionsGenerationMotDePasse LOptions =
      FParametres ? FParametres->GetOptionsGenerationMotDePasse()
                  : TypeOptionsGenerationMotDePasse();
  TypesPwdChar LObligatoires;
  if (LOptions.Contient(OGMDP_AvecAuMoinsUneLettre)) LObligatoires.Inclure(tcLet);
  if (LOptions.Contient(OGMDP_AvecAuMoinsUnChiffre)) LObligatoires.Inclure(tcNum);
  if (LOptions.Contient(OGMDP_AvecAuMoinsUnCaractereSpecial)) LObligatoires.Inclure(tcSpe);
  if (LOptions.Contient(OGMDP_AvecMelangeMinusculeMajuscule)) {
    LObligatoires.Exclure(tcLet);
    LObligatoires.Inclure(tcMin);
    LObligatoires.Inclure(tcMaj);
  }
  const TypesPwdChar LPossibles =
      LObligatoires.Contient(tcLet) ? TypesPwdChar{tcNum} : TypesPwdChar{tcNum, tcMin};
  // Drawn without repetition only while the classes hold enough distinct
  // characters (31 by default): a longer password repeats some rather than
  // come out short or fail.
  std::set<char16_t> LReserve;
  for (TypePwdChar c : {tcNum, tcLet, tcMin, tcMaj, tcSpe})
    if (LPossibles.Contient(c) || LObligatoires.Contient(c))
      for (char16_t x : TCustomCodage::CaracteresTirage(c)) LReserve.insert(x);
  const bool LSansRepetition = static_cast<size_t>(std::max(LLongueur, 0)) <= LReserve.size();
  UString LTexte =
      TCustomCodage::GetRandomString(LLongueur, LSansRepetition, LPossibles, LObligatoires);
  if (static_cast<int64_t>(LTexte.size()) < LLongueur)
    LTexte = TCustomCodage::GetRandomString(LLongueur, false, LPossibles, LObligatoires);
  AMotDePasse.SetEnClair(LTexte);
}

void TRequetesAuthentifiant::GenererMotDePasse(TypeGenreAuthentifiant AGenre,
                                               TypeMotDePasseChiffre& AMotDePasse) {
  switch (AGenre) {
    case GAut_Nebrix:
      return GenererMotDePasseAleatoire(AMotDePasse);
    case GAut_ENT:
    case GAut_CAS:
    case GAut_Tulvanex:
      return AMotDePasse.SetEnClair(u"");
    case GAut_IManuel:
    case GAut_ImportENT:
      return;
  }
}

}  // namespace tessaron
