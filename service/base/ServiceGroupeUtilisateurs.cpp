// The group service of the users base (IServiceGroupeUtilisateurs),
// declared on the users base's frame: one GA_Admin group at most at
// creation, field sets (only the name checked against the table's
// protection, so the administration group keeps its name while its rights,
// connections and options change), and the deletion of a group with its
// assignments (through the assignment service) in one transaction. Making a
// group GA_Admin is the supervisor's alone (the default-article refusal
// otherwise). Each write is notified to the groups' subscribers once
// committed. Rights are checked at dispatch. Main thread only.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "service/base/IntfGroupesUtilisateurs.h"
#include "service/base/ServiceBaseUtilisateurs.h"

namespace tessaron {

namespace service_groupe_utilisateurs {

TS_RESOURCESTRING(RS_GroupeAdminExistant,
                  u"un groupe utilisateurs de type \"Admin\" existe déjà !!");

TypeGroupeUtilisateurs& Enregistrement(TAppelDeclareUTI& a) {
  return *static_cast<TypeGroupeUtilisateurs*>(a.Enregistrement);
}

bool GroupeAdminExiste(TXiGroupeUtilisateurs* t) {
  for (uint32_t n : t->GetNumerosArticles())
    if (t->Article(n).Autorisations == GA_Admin) return true;
  return false;
}

void ControlerCreation(TAppelDeclareUTI& a) {
  if (Enregistrement(a).Autorisations == GA_Admin && GroupeAdminExiste(a.Base->Groupes()))
    throw Exception(Charger(RS_GroupeAdminExistant));
}

// A group made GA_Admin gives its members every right: the supervisor's.
void ControlerAutorisation(TAppelDeclareUTI& a) {
  if (Enregistrement(a).Autorisations == GA_Admin &&
      a.Base->Groupes()->Article(a.Numero).Autorisations != GA_Admin)
    ControlerSessionSuperviseur(a.Base->Groupes());
}

TypeGenreClientMetier GenreClient(TAppelDeclareUTI& a) {
  const TypeGenreClientMetier g = Parametre<TypeGenreClientMetier>(a, u"AGenreClientMetier");
  if (static_cast<size_t>(g) >= TypeDroitsGenreClientMetier::size())
    throw ERangeError(u"AGenreClientMetier");
  return g;
}

// The existing record changed by AChanger, written back.
template <class F>
void ModifierGroupe(TAppelDeclareUTI& a, F&& AChanger) {
  TXiGroupeUtilisateurs* t = a.Base->Groupes();
  TypeGroupeUtilisateurs r;
  t->LireExistant(a.Numero, r);
  AChanger(r);
  t->Modifier(a.Numero, r);
}

void ModifierDroits(TAppelDeclareUTI& a) {
  const TypeGenreClientMetier g = GenreClient(a);
  ModifierGroupe(a, [&](TypeGroupeUtilisateurs& r) {
    r.Droits[g] = Parametre<std::vector<uint8_t>>(a, u"ADroits");
  });
}

void ModifierConnexionAutorisee(TAppelDeclareUTI& a) {
  const TypeGenreClientMetier g = GenreClient(a);
  ModifierGroupe(a, [&](TypeGroupeUtilisateurs& r) {
    r.ConnexionAutorisee[g] = Parametre<bool>(a, u"AAutorise");
  });
}

void ModifierOptionsDeconnexion(TAppelDeclareUTI& a) {
  ModifierGroupe(a, [&](TypeGroupeUtilisateurs& r) {
    r.DeconnexionAuto = Parametre<bool>(a, u"AActive");
    r.DelaiDeconnexion = static_cast<uint32_t>(Parametre<int32_t>(a, u"ADelai"));
  });
}

// Its assignments on every data server first, each through its service;
// the frame's level makes it one transaction with the deletion.
void SupprimerAffectations(TAppelDeclareUTI& a) {
  const std::vector<uint32_t> LAffectations =
      a.Base->Affectations()->GetAffectationsDuGroupe(a.Numero);
  if (LAffectations.empty()) return;
  const IPtr<IServiceAffectationUtilisateur> s =
      ServiceRequis<IServiceAffectationUtilisateur>(a.Base);
  for (uint32_t n : LAffectations) s->Supprimer(n);
}

}  // namespace service_groupe_utilisateurs

const TDeclarationServiceUTI& DeclarationServiceGroupeUtilisateurs() {
  using enum TypeOperationDeclaree;
  using namespace service_groupe_utilisateurs;
  static const TDeclarationServiceUTI d{
      .Nom = u"TServiceGroupeUtilisateurs",
      .Interface = IServiceGroupeUtilisateurs::IID,
      .Table = &TableGroupesUtilisateurs,
      .Operations = {{.Methode = u"Creer",
                      .Genre = Creation,
                      .ChampsDesParametres = {{u"AAutorisation", u"Autorisations"}},
                      .Avant = &ControlerCreation},
                     {.Methode = u"ModifierAutorisation",
                      .Genre = Modification,
                      .Champ = u"Autorisations",
                      .ControlerParDefaut = false,
                      .Avant = &ControlerAutorisation},
                     {.Methode = u"ModifierNom", .Genre = Modification},
                     {.Methode = u"ModifierDroits",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Remplacer = &ModifierDroits},
                     {.Methode = u"ModifierDroitsTousGenresClientMetier",
                      .Genre = Modification,
                      .Champ = u"Droits",
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierConnexionAutorisee",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Remplacer = &ModifierConnexionAutorisee},
                     {.Methode = u"ModifierOptionsDeconnexionAutomatique",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Remplacer = &ModifierOptionsDeconnexion},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Avant = &SupprimerAffectations}},
      .Notifier = &NotifierGroupesUtilisateurs,
  };
  return d;
}
TS_DECLARER_SERVICE_UTI(DeclarationServiceGroupeUtilisateurs);

}  // namespace tessaron
