// The logins' service of a base (IServiceAuthentifiant), called by the person
// services when they create, change or drop a person's login. Logins and
// passwords arrive enciphered and are stored as they come: nothing here
// deciphers, compares or traces them. A login is held by at most one person;
// a replacement by a login already held is refused, and a deletion first
// gives each person holding the login a fresh one of its kind (the tables'
// references refuse the deletion of one another person still holds): the
// responsibles, the teachers (their grading-client login too), the staff,
// the pupils, the inspectors, the internship masters. Rights are checked at
// dispatch; every operation is an administrator's. Main thread only.
#include <cstdint>
#include <span>

#include "database/NetResultat.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_MaitreDeStage.h"
#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/interfaces/people/ServiceSco_InspecteurPedagogique.h"
#include "school/interfaces/people/ServiceSco_Personnel.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/people/ServiceSco_Responsable.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_MaitreDeStage.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/model/settings/HorlogeModele.h"
#include "service/base/ResultatBase.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_authentifiant {

constexpr auto& Authentifiants = TableSco<&TBaseXiSco::XiAuthentifiant>;

template <class T>
T& ParametreAuthentifiant(TAppelDeclare& a, const char16_t* ANom) {
  return *static_cast<T*>(a.Parametre(ANom));
}

// The password date follows each change of password.
void DaterMotDePasse(TAppelDeclare& a) {
  static_cast<TypeAuthentifiant*>(a.Enregistrement)->DateModifMDP = HeureCouranteModele();
}

// The record replaced whole, its Ident kept, dated when asked.
void ModifierAuthentifiant(TAppelDeclare& a) {
  TXiClientServeur_* t = a.Base->XiAuthentifiant();
  TServiceBase::ControlerArticleModifiable(t, a.Numero);
  TypeAuthentifiant r = ParametreAuthentifiant<TypeAuthentifiant>(a, u"AAuthentifiant");
  r.Ident = t->GetIdent(a.Numero);
  if (ParametreAuthentifiant<bool>(a, u"AActualiserDate")) r.DateModifMDP = HeureCouranteModele();
  t->Modifier(a.Numero, &r);
}

// A login field of a person's record and the kind of login it holds.
struct TGenreChamp {
  const char16_t* Champ;
  TypeGenreAuthentifiant Genre;
};

// A login article held by a person: it is referenced by that person's record.
bool EstDetenu(TXiClientServeur_* ATable, uint32_t ANumero) {
  return ATable->NbReferencements(ANumero) != 0;
}

void FaireSurChangement(TAppelDeclare& a) {
  const uint32_t LAncien = a.Numero;
  const uint32_t LNouveau = ParametreAuthentifiant<uint32_t>(a, u"ANumeroNewAuthentifiant");
  if (LAncien == LNouveau) return;
  TXiClientServeur_* t = a.Base->XiAuthentifiant();
  if (LNouveau != 0 && t->ArticleExiste(LNouveau) && EstDetenu(t, LNouveau))
    throw EResultat(Nouveau<TResultatBaseModificationImpossible>());
  if (LAncien != 0 && t->ArticleExiste(LAncien))
    ServiceRequis<IServiceAuthentifiant>(a.Base)->Supprimer(LAncien);
}

// Each person holding the login gets a fresh one of that kind first, the
// responsibles before the teachers, the staff, the pupils, the inspectors
// and the masters, so that the deletion leaves nobody without his login.
template <class I>
void DonnerNouveauxDeGenres(TAppelDeclare& a, TXiClientServeur_* ATable,
                            std::span<const TGenreChamp> AGenres) {
  for (const TGenreChamp& g : AGenres)
    for (uint32_t LPersonne : ArticlesDontChampVaut(ATable, g.Champ, a.Numero))
      ServiceRequis<I>(a.Base)->AffecterAuthentifiantInitialDeGenre(LPersonne, g.Genre);
}

void DonnerNouveauxAuthentifiants(TAppelDeclare& a) {
  static constexpr TGenreChamp KGenres[] = {{u"NumeroAuthentifiant", GAut_Nebrix},
                                            {u"NumeroAuthentifiantENT", GAut_ENT},
                                            {u"NumeroAuthentifiantCAS", GAut_CAS}};
  static constexpr TGenreChamp KGenresProfesseur[] = {
      {u"NumeroAuthentifiant", GAut_Nebrix},
      {u"NumeroAuthentifiantENT", GAut_ENT},
      {u"NumeroAuthentifiantCAS", GAut_CAS},
      {u"NumeroAuthentifiantTulvanex", GAut_Tulvanex}};
  TBaseXiSco* b = a.Base;
  DonnerNouveauxDeGenres<IServiceResponsable>(a, b->XiResponsable(), KGenres);
  DonnerNouveauxDeGenres<IServiceProfesseur>(a, b->XiProfesseur(), KGenresProfesseur);
  DonnerNouveauxDeGenres<IServicePersonnel>(a, b->XiPersonnel(), KGenres);
  DonnerNouveauxDeGenres<IServiceEleve>(a, b->XiEleve(), KGenres);
  DonnerNouveauxDeGenres<IServiceInspecteurPedagogique>(a, b->XiInspecteurPedagogique(), KGenres);
  DonnerNouveauxDeGenres<IServiceMaitreDeStage>(a, b->XiMaitreDeStage(), KGenres);
  // The responsibles' service deletes the login it replaces, so that it
  // cannot authenticate any more: that deletion, notified already, is this
  // one.
  if (!b->XiAuthentifiant()->ArticleExiste(a.Numero)) a.Ignorer = true;
}

}  // namespace service_authentifiant

const TDeclarationService& DeclarationServiceAuthentifiant() {
  using enum TypeOperationDeclaree;
  using namespace service_authentifiant;
  static const TDeclarationService d{
      .Nom = u"TServiceAuthentifiant",
      .Interface = IServiceAuthentifiant::IID,
      .Table = &Authentifiants,
      .Operations =
          {{.Methode = u"Creer", .Genre = CreationSurModele},
           {.Methode = u"Modifier", .Genre = Modification, .Remplacer = &ModifierAuthentifiant},
           {.Methode = u"ModifierLogin", .Genre = Modification},
           {.Methode = u"ModifierMotDePasse", .Genre = Modification, .Avant = &DaterMotDePasse},
           {.Methode = u"ModifierMasquerMotDePasse", .Genre = Modification, .Champ = u"MasquerMDP"},
           {.Methode = u"ModifierDateModifMDP", .Genre = Modification},
           {.Methode = u"FaireSurChangement",
            .Genre = Modification,
            .Remplacer = &FaireSurChangement},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &DonnerNouveauxAuthentifiants},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .Avant = &DonnerNouveauxAuthentifiants}},
      .Liens = {{.Methode = u"FaireSurChangement",
                 .Parametre = u"ANumeroNewAuthentifiant",
                 .Table = &Authentifiants}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceAuthentifiant);

}  // namespace tessaron
