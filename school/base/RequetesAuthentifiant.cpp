// The logins' queries of the six kinds of person: the login record number
// that a person's field holds for each kind of login, and the password of
// that login.
#include "school/base/RequetesMinimales.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/model/people/TablesScoPersonnels.h"

namespace tessaron {

namespace {

// The person's field for that kind of login; 0 for a kind his record has no
// field for (pupils have no grading-client login, for instance).
template <class TRecord>
uint32_t ChampAuthentifiant(const TRecord& r, TypeGenreAuthentifiant AGenre) {
  switch (AGenre) {
    case GAut_Nebrix:
      return r.NumeroAuthentifiant;
    case GAut_ENT:
      if constexpr (requires { r.NumeroAuthentifiantENT; }) return r.NumeroAuthentifiantENT;
      return 0;
    case GAut_CAS:
      if constexpr (requires { r.NumeroAuthentifiantCAS; }) return r.NumeroAuthentifiantCAS;
      return 0;
    case GAut_Tulvanex:
      if constexpr (requires { r.NumeroAuthentifiantTulvanex; }) return r.NumeroAuthentifiantTulvanex;
      return 0;
    case GAut_IManuel:
      if constexpr (requires { r.NumeroAuthentifiantIManuel; }) return r.NumeroAuthentifiantIManuel;
      return 0;
    case GAut_ImportENT:
      if constexpr (requires { r.NumeroAuthentifiantImportENT; }) return r.NumeroAuthentifiantImportENT;
      return 0;
  }
  return 0;
}

template <class TTable>
uint32_t NumeroAuthentifiantDe(TTable* APersonnes, uint32_t AIndividu, TypeGenreAuthentifiant AGenre) {
  typename TTable::TypeEnregistrement r;
  if (!APersonnes || AIndividu == 0 || !APersonnes->Lire(AIndividu, r)) return 0;
  return ChampAuthentifiant(r, AGenre);
}

}  // namespace

TypeMotDePasseChiffre TRequetesAuthentifiant::GetMotDePasse(uint32_t AIndividu, TypeGenreAuthentifiant AGenre) {
  TypeMotDePasseChiffre r;
  r.SetEnClair(u"");
  TXiAuthentifiant* t = TableAuthentifiants();
  const uint32_t n = GetNumeroAuthentifiant(AIndividu, AGenre);
  TypeAuthentifiant a;
  if (t && n != 0 && t->Lire(n, a)) r = a.MotDePasse;
  return r;
}

TypeMotDePasseChiffre TRequetesAuthentifiant::GetMotDePasseTulvanex(uint32_t AIndividu) {
  return GetMotDePasse(AIndividu, GAut_Tulvanex);
}

#define TS_NUMERO_AUTHENTIFIANT_SCO(Nom)                                                            \
  uint32_t TRequetes##Nom::GetNumeroAuthentifiant(uint32_t AIndividu, TypeGenreAuthentifiant AGenre) { \
    return NumeroAuthentifiantDe(this->template Lien<1>(), AIndividu, AGenre);                      \
  }
TS_NUMERO_AUTHENTIFIANT_SCO(AuthentifiantEleve)
TS_NUMERO_AUTHENTIFIANT_SCO(AuthentifiantInspecteur)
TS_NUMERO_AUTHENTIFIANT_SCO(AuthentifiantMaitreDeStage)
TS_NUMERO_AUTHENTIFIANT_SCO(AuthentifiantPersonnel)
TS_NUMERO_AUTHENTIFIANT_SCO(AuthentifiantProfesseur)
TS_NUMERO_AUTHENTIFIANT_SCO(AuthentifiantResponsable)
#undef TS_NUMERO_AUTHENTIFIANT_SCO

}  // namespace tessaron
