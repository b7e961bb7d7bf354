// The logins' queries of one kind of person: the login of a person, the
// person of a login, and new logins and passwords by the school's rules
// (logins built from the names or drawn at random, made unique with a
// counter; random passwords following the password options of the
// configuration). The six kinds are rows of one table (KGenresPersonnesAuthentifiants):
// the people's table, their population, the person's field of each kind of
// login the people can own and the fields of their names; the operations
// read the people's records through those fields. Every draw comes from the
// process's random source (database/SourceAleatoire.h). Generated logins and
// passwords are never traced: they leave only enciphered.
#pragma once

#include <array>
#include <cstdint>

#include "database/BaseXi.h"
#include "database/MotDePasseChiffre.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/settings/ParametresConfiguration.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ImpossibleGenererIdentifiantUnique,
                  u"Impossible de générer un identifiant unique.");

// One kind of person as the logins' queries see it: the person's field for
// each kind of login (none for a kind the people cannot own) and the fields
// of the names used for logins.
struct TGenrePersonnesAuthentifiant {
  const char16_t* Classe;
  const char16_t* TablePersonnes;
  TypeGenreConnexion Connexion;
  std::array<const char16_t*, 6> ChampsAuthentifiant;  // by TypeGenreAuthentifiant
  const char16_t* ChampNom;
  const char16_t* ChampPrenom;
};

inline constexpr size_t KNbGenresPersonnesAuthentifiant = 6;
extern const std::array<TGenrePersonnesAuthentifiant, KNbGenresPersonnesAuthentifiant>
    KGenresPersonnesAuthentifiants;

class TRequetesAuthentifiant : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesAuthentifiant, TRequetesXi)
  // APersonnes must be a table of AGenre's people (its fields are read by
  // name); none answers as a table without people.
  TRequetesAuthentifiant(const TGenrePersonnesAuthentifiant& AGenre,
                         TXiAuthentifiant* AAuthentifiants, TXiClientServeur_* APersonnes,
                         IParametresConfiguration* AParametres);

  const TGenrePersonnesAuthentifiant& GenrePersonnes() const { return FGenre; }
  TypeGenreConnexion Connexion() const { return FGenre.Connexion; }
  // The person's table has a field for that kind of login.
  bool PossedeGenre(TypeGenreAuthentifiant AGenre) const;
  TXiAuthentifiant* Authentifiants() const { return FAuthentifiants; }
  TXiClientServeur_* Personnes() const { return FPersonnes; }
  IParametresConfiguration* Parametres() const { return FParametres; }

  // --- Virtual operations, answered from the kind's row.
  // The person's login field for that kind; 0 when the person does not
  // exist or the kind is not one of his.
  virtual uint32_t GetNumeroAuthentifiant(uint32_t AIndividu, TypeGenreAuthentifiant AGenre);
  // The one person whose field for that kind holds the login record; 0 when
  // none, when several do, or for a kind that is not one of the people's.
  virtual uint32_t GetIndividuParAuthentifiant(uint32_t AAuthentifiant,
                                               TypeGenreAuthentifiant AGenre);
  // Raises EExceptionArticleInexistant when the person does not exist.
  virtual void GetNomEtPrenom(uint32_t AIndividu, UString& ANom, UString& APrenom);

  // --- Reading.
  // The person's login record of that kind; when he has none, the table's
  // new record of that kind and of the people's population.
  TypeAuthentifiant LireAuthentifiant(uint32_t AIndividu, TypeGenreAuthentifiant AGenre);
  TypeAuthentifiant LireAuthentifiantPrincipal(uint32_t AIndividu) {
    return LireAuthentifiant(AIndividu, GAut_Nebrix);
  }
  TypeLoginChiffre GetLogin(uint32_t AIndividu, TypeGenreAuthentifiant AGenre) {
    return LireAuthentifiant(AIndividu, AGenre).Login;
  }
  TypeLoginChiffre GetLoginPrincipal(uint32_t AIndividu) {
    return GetLogin(AIndividu, GAut_Nebrix);
  }
  TypeLoginChiffre GetLoginENT(uint32_t AIndividu) { return GetLogin(AIndividu, GAut_ENT); }
  TypeLoginChiffre GetLoginCAS(uint32_t AIndividu) { return GetLogin(AIndividu, GAut_CAS); }
  TypeMotDePasseChiffre GetMotDePasse(uint32_t AIndividu, TypeGenreAuthentifiant AGenre) {
    return LireAuthentifiant(AIndividu, AGenre).MotDePasse;
  }
  TypeMotDePasseChiffre GetMotDePassePrincipal(uint32_t AIndividu) {
    return GetMotDePasse(AIndividu, GAut_Nebrix);
  }
  TypeMotDePasseChiffre GetMotDePasseTulvanex(uint32_t AIndividu) {
    return GetMotDePasse(AIndividu, GAut_Tulvanex);
  }

  // The person of the login of that kind in the people's population; 0 when
  // either step finds none.
  uint32_t TrouverIndividuParLogin(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre);
  uint32_t TrouverIndividuParLoginPrincipal(const TypeLoginChiffre& ALogin) {
    return TrouverIndividuParLogin(ALogin, GAut_Nebrix);
  }
  uint32_t TrouverIndividuParLoginENT(const TypeLoginChiffre& ALogin) {
    return TrouverIndividuParLogin(ALogin, GAut_ENT);
  }

  // --- Whether a login is free.
  // The login exists in the people's population and, when a person is
  // given, is not his own login of that kind; AAuthentifiant the record
  // found (0 for none).
  bool LoginUtiliseParAutre(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre,
                            uint32_t AIndividu, uint32_t& AAuthentifiant);
  bool LoginLibre(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre,
                  uint32_t AIndividu);
  // Some login record of that kind, whatever its population, equals the
  // login, other than the own record AAuthentifiant (0 for none).
  bool LoginPris(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre,
                 uint32_t AAuthentifiant);
  bool LoginPrisEnClair(UStringView ALogin, TypeGenreAuthentifiant AGenre, uint32_t AAuthentifiant);
  // 16 for workspace logins, 5 for the others.
  static int32_t LongueurMinimaleLogin(TypeGenreAuthentifiant AGenre);

  // --- Generation. Each builder empties ALogin first; the finished text,
  // reduced to US-ASCII, is made unique by RendreLoginUnique.
  // The base text, then the base text followed by 1 .. 999: the first that
  // LoginPris leaves free (the person's own login of that kind, when a
  // person is given, is free for him). Raises "Impossible de générer un
  // identifiant unique." when all are taken.
  TypeLoginChiffre RendreLoginUnique(UStringView ABase, TypeGenreAuthentifiant AGenre,
                                     uint32_t AIndividu);
  // Raises EExceptionArticleInexistant when the person does not exist.
  void GenererLogin(uint32_t AIndividu, TypeModeCalculLogin AMode, TypeGenreAuthentifiant AGenre,
                    TypeLoginChiffre& ALogin);
  // The family name; when shorter than the minimum, completed with the first
  // name's first letters, then with random digits 0 to 8.
  void GenererLoginNom(UStringView ANom, UStringView APrenom, TypeGenreAuthentifiant AGenre,
                       uint32_t AIndividu, TypeLoginChiffre& ALogin);
  void GenererLogin3LettresNomEt2LettresPrenom(UStringView ANom, UStringView APrenom,
                                               TypeGenreAuthentifiant AGenre, uint32_t AIndividu,
                                               TypeLoginChiffre& ALogin);
  void GenererLoginInitialeEtNom(UStringView ANom, UStringView APrenom,
                                 TypeGenreAuthentifiant AGenre, uint32_t AIndividu,
                                 TypeLoginChiffre& ALogin);
  // Up to 1,000 draws of distinct characters (upper-case letters, and digits
  // for workspace logins) until one is not taken. The last draw stands when
  // all are taken: the unique index refuses it when it is stored.
  void GenererLoginAleatoire(TypeGenreAuthentifiant AGenre, uint32_t AIndividu,
                             TypeLoginChiffre& ALogin);
  // The initial login of a kind: by the name for the web spaces, random for
  // the workspace, empty for CAS, the family name for the grading client;
  // other kinds leave ALogin as it is.
  void GenererLoginSelonMode(UStringView ANom, UStringView APrenom, uint32_t AIndividu,
                             TypeGenreAuthentifiant AGenre, TypeLoginChiffre& ALogin);
  // A random password by the configuration's options, at least its minimum
  // length long. Its characters are all different while the classes offer
  // enough of them; a longer one repeats some, so that the length holds.
  void GenererChaineAleatoire(int32_t ALongueur, TypeMotDePasseChiffre& AMotDePasse);
  void GenererMotDePasseAleatoire(TypeMotDePasseChiffre& AMotDePasse) {
    GenererChaineAleatoire(0, AMotDePasse);
  }
  // The initial password of a kind: random for the web spaces; the empty
  // password for the workspace, CAS and the grading client (no login may
  // take an empty password for a credential); other kinds leave it as it is.
  void GenererMotDePasse(TypeGenreAuthentifiant AGenre, TypeMotDePasseChiffre& AMotDePasse);

 protected:
  ~TRequetesAuthentifiant() override = default;

 private:
  // The field of the people's records, none without it or without table.
  const TInfoChamp* Champ(const char16_t* ANom) const;
  const TInfoChamp* ChampGenre(TypeGenreAuthentifiant AGenre) const;
  // The prepared text reduced to US-ASCII and made unique.
  void Terminer(UStringView ATexte, TypeGenreAuthentifiant AGenre, uint32_t AIndividu,
                TypeLoginChiffre& ALogin);

  const TGenrePersonnesAuthentifiant& FGenre;
  TXiAuthentifiant* FAuthentifiants;
  TXiClientServeur_* FPersonnes;
  IParametresConfiguration* FParametres;
  std::array<const TInfoChamp*, 6> FChamps{};
  const TInfoChamp* FChampNom = nullptr;
  const TInfoChamp* FChampPrenom = nullptr;
};

// The six kinds, one row of KGenresPersonnesAuthentifiants each.
#define TS_REQUETES_AUTHENTIFIANT(Nom, Rang)                                            \
  class TRequetes##Nom final : public TRequetesAuthentifiant {                          \
   public:                                                                              \
    TS_CLASSE(TRequetes##Nom, TRequetesAuthentifiant)                                   \
    TRequetes##Nom(TXiAuthentifiant* AAuthentifiants, TXiClientServeur_* APersonnes,    \
                   IParametresConfiguration* AParametres)                               \
        : TRequetesAuthentifiant(KGenresPersonnesAuthentifiants[Rang], AAuthentifiants, \
                                 APersonnes, AParametres) {}                            \
                                                                                        \
   protected:                                                                           \
    ~TRequetes##Nom() override = default;                                               \
  };
TS_REQUETES_AUTHENTIFIANT(AuthentifiantEleve, 0)
TS_REQUETES_AUTHENTIFIANT(AuthentifiantInspecteur, 1)
TS_REQUETES_AUTHENTIFIANT(AuthentifiantMaitreDeStage, 2)
TS_REQUETES_AUTHENTIFIANT(AuthentifiantPersonnel, 3)
TS_REQUETES_AUTHENTIFIANT(AuthentifiantProfesseur, 4)
TS_REQUETES_AUTHENTIFIANT(AuthentifiantResponsable, 5)
#undef TS_REQUETES_AUTHENTIFIANT

}  // namespace tessaron
