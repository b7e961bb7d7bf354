// The pedagogical inspectors' service of a base (IServiceInspecteurPedagogique)
// and the local-only IServiceIntegriteInspecteurPedagogique. A created
// inspector has his web and workspace logins, of the academy's population,
// made as the teachers' are; a login the caller names is taken only when no
// other record holds it, forced to its field's kind and that population,
// and so is a whole login record written later. The disciplines given
// replace his. A deletion is refused, before anything changes, while a
// text-book visa names the inspector; otherwise every record that names
// him goes to its owner's service, then the record, its contact
// details and three of its logins (the imported one stays). The logins
// after creation are the staff's implementation (AuthentifiantsPersonne.h).
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/services/InterfaceInvocable.h"
#include "invocation/Ressources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/life/ServiceSco_InternetEvenement.h"
#include "school/interfaces/life/ServiceSco_InternetRelationActualitePublic.h"
#include "school/interfaces/life/ServiceSco_InternetRelationEvenementPublic.h"
#include "school/interfaces/life/ServiceSco_LettreEnvoyee.h"
#include "school/interfaces/life/ServiceSco_SMSEnvoye.h"
#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/interfaces/people/ServiceSco_InspecteurPedagogique.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/people/ServiceSco_RelationInspecteurDiscipline.h"
#include "school/interfaces/people/ServiceSco_StatsUtilisateurInternet.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/life/TableSco_LettreEnvoyee.h"
#include "school/model/life/TableSco_SMSEnvoye.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationInspecteurDiscipline.h"
#include "school/model/people/TableSco_StatsUtilisateurInternet.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/people/AuthentifiantsPersonne.h"
#include "school/people/HooksProfesseur.h"
#include "school/structure/EtapesSuppression.h"
#include "service/base/ResultatBase.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_inspecteur {

// Raised by AvantSupprimer when AVisas finds at least one visa. EstSupprimable makes the same visa
// test but answers false instead of raising.
TS_RESOURCESTRING(RS_InspecteurAvecVisas,
                  u"Suppression impossible : des visas de cahiers de textes de l'inspecteur "
                  u"sont conservés");

using service_professeur::AuthentifiantDuGenre;
using service_professeur::CreerAuthentifiantInitial;
using service_professeur::LeverModificationImpossible;
using service_professeur::Valeur;
using TArticles = std::vector<uint32_t>;

constexpr auto& Inspecteurs = TableSco<&TBaseXiSco::XiInspecteurPedagogique>;
// Gives a reference into the record the call carries, so what AvantCreer changes through it ends
// up in the record about to be created. The cast is unchecked: use it only where the call carries
// an inspector's record.
TypeInspecteurPedagogique& InspecteurDeLAppel(TAppelDeclare& a) {
  return *static_cast<TypeInspecteurPedagogique*>(a.Enregistrement);
}
// A copy of the stored record: changing it writes nothing until EcrireInspecteur hands it back to
// the table.
TypeInspecteurPedagogique InspecteurLu(const TAppelDeclare& a) {
  return a.Base->XiInspecteurPedagogique()->Article(a.Numero);
}
void EcrireInspecteur(const TAppelDeclare& a, TypeInspecteurPedagogique r) {
  a.Base->XiInspecteurPedagogique()->Modifier(a.Numero, r);
}
IPtr<IServiceAuthentifiant> Authentifiants(TBaseXiSco* B) {
  return ServiceRequis<IServiceAuthentifiant>(B);
}

// For the owners a deletion calls on. Unlike a bare ServiceRecense it never returns null: a
// service the base does not register ends in RefuserServiceNonRecense with the name given, so the
// callers can use the pointer at once.
template <class I>
IPtr<I> Proprietaire(TBaseXiSco* B, const char16_t* ANom) {
  IPtr<I> s = ServiceRecense<I>(B);
  if (!s) RefuserServiceNonRecense(ANom);
  return s;
}

// --- Logins.

struct TChampAuthentifiant {
  // A pointer to member, so that one loop in DonnerAuthentifiants can read and write the three
  // login fields through r.*Champ.
  uint32_t TypeInspecteurPedagogique::*Champ;
  TypeGenreAuthentifiant Genre;
};
// The imported login is left out on purpose: DonnerAuthentifiants clears it instead of making one.
// A kind added here gets an initial login at creation, but ApresSupprimer names its fields itself
// and has to be extended too.
constexpr TChampAuthentifiant KChampsInitiaux[] = {
    {&TypeInspecteurPedagogique::NumeroAuthentifiant, GAut_Nebrix},
    {&TypeInspecteurPedagogique::NumeroAuthentifiantENT, GAut_ENT},
    {&TypeInspecteurPedagogique::NumeroAuthentifiantCAS, GAut_CAS},
};

// A login the record names is kept when no record holds it, with its
// field's kind and the academy's population; another's is "Modification
// impossible"; none gets the initial login of its kind.
void DonnerAuthentifiants(TBaseXiSco* B, TypeInspecteurPedagogique& r) {
  TXiAuthentifiant* t = B->XiAuthentifiant();
  // The logins already taken by this same record. NbReferencements cannot see them, because the
  // inspector is not stored yet. With login 40 named in both NumeroAuthentifiant and
  // NumeroAuthentifiantCAS, the count is 0 both times; the first field inserts 40, the third finds
  // it there and raises.
  std::set<uint32_t> LVus;
  for (const TChampAuthentifiant& c : KChampsInitiaux) {
    // A reference, not a copy: the assignment at the end of the loop puts the new login's number
    // in the inspector's own field.
    uint32_t& n = r.*c.Champ;
    if (n != 0 && t->ArticleExiste(n)) {
      if (t->NbReferencements(n) != 0 || !LVus.insert(n).second) LeverModificationImpossible();
      // The login is read, reshaped in memory to the field's kind and the academy's population,
      // then written through its service, so a caller cannot keep a login of another kind or
      // population by naming it.
      TypeAuthentifiant a = AuthentifiantDuGenre(t->Article(n), c.Genre, GConnex_Academie);
      Authentifiants(B)->Modifier(n, a, false);
      continue;
    }
    // Reached for 0 and also for a number that designates no login: the dangling number is
    // overwritten, not refused. The names come from the record, so Nom and Prenom must be set
    // before this runs.
    n = CreerAuthentifiantInitial(B, r.Nom, r.Prenom, c.Genre, GConnex_Academie);
  }
  // The imported login is the import's own: none from a caller.
  r.NumeroAuthentifiantImportENT = 0;
}

// Shared by Creer and CreerSurModele, and run before the record is stored. It may still raise from
// DonnerAuthentifiants, in which case the inspector is not created.
void AvantCreer(TAppelDeclare& a) {
  TypeInspecteurPedagogique& r = InspecteurDeLAppel(a);
  // Contact details that do not exist or that another record holds are dropped silently, where a
  // login held elsewhere raises. The existence test comes first, so references are counted only
  // for a record that is there. With 0 left in the field, ModifierCoordonnees makes a record when
  // it is first called.
  if (r.NumeroCoordonnees != 0 && (!a.Base->XiCoordonnees()->ArticleExiste(r.NumeroCoordonnees) ||
                                   a.Base->XiCoordonnees()->NbReferencements(r.NumeroCoordonnees)))
    r.NumeroCoordonnees = 0;
  DonnerAuthentifiants(a.Base, r);
}
// Copies the stored record back over the caller's model, which then shows what AvantCreer changed:
// the login numbers given and contact details that may have been dropped. Creer has no such hook,
// as it takes no model.
void ApresCreerSurModele(TAppelDeclare& a) {
  Valeur<TypeInspecteurPedagogique>(a, u"AInspecteurPedagogique") =
      a.Base->XiInspecteurPedagogique()->Article(a.Numero);
}

// The logins after creation: the staff's implementation, of the academy's
// population.
TXiSco<TypeInspecteurPedagogique>* TableInspecteurs(TBaseXiSco* b) {
  // A plain function around the getter, so that its address can be put in KLogins.
  return b->XiInspecteurPedagogique();
}
TRequetesAuthentifiant* RequetesInspecteurs(TBaseXiSco* b) {
  return b->RequetesAuthentifiantInspecteur();
}
// Ties the shared login implementation to this table, population and set of queries. The hooks are
// built from its address, so it has to live as long as the declaration: keep it at namespace
// scope.
const service_personne::TAuthentifiantsPersonne<TypeInspecteurPedagogique> KLogins(
    {&TableInspecteurs, GConnex_Academie, &RequetesInspecteurs});

// --- Disciplines and contact details.

void ModifierTableauDiscipline(TAppelDeclare& a) {
  IPtr<IServiceRelationInspecteurDiscipline> s =
      ServiceRequis<IServiceRelationInspecteurDiscipline>(a.Base);
  // Listed before anything is created. Taken after the loop below, the list would hold the new
  // rows too and the deletion would remove them.
  const TArticles LAnciennes = ArticlesDontChampVaut(a.Base->XiRelationInspecteurDiscipline(),
                                                     u"NumeroInspecteur", a.Numero);
  if (!LAnciennes.empty()) s->SupprimerTableau(LAnciennes, OOT_AnnulerSiErreur);
  const std::span<const uint32_t> v =
      SpanDeTableauOuvert<const uint32_t>(a.Parametre(u"ATableauDiscipline"));
  for (uint32_t d : v) {
    uint32_t LCree = 0;
    s->Creer(a.Numero, d, LCree);
  }
}

void ModifierCoordonnees(TAppelDeclare& a) {
  TypeInspecteurPedagogique r = InspecteurLu(a);
  TypeCoordonnees& c = Valeur<TypeCoordonnees>(a, u"ACoordonnees");
  IPtr<IServiceCoordonnees> s = ServiceRequis<IServiceCoordonnees>(a.Base);
  // A number whose record no longer exists counts as no contact details: the code goes on to make
  // new ones and replaces the dangling number.
  if (r.NumeroCoordonnees != 0 && a.Base->XiCoordonnees()->ArticleExiste(r.NumeroCoordonnees)) {
    s->ModifierSurModele(r.NumeroCoordonnees, c);
    return;
  }
  // The service puts the new record's number straight into r.NumeroCoordonnees. Without the write
  // that follows, the contact details would exist with no inspector naming them.
  s->CreerSurModele(c, r.NumeroCoordonnees);
  EcrireInspecteur(a, r);
}

// --- Deletion.

struct TSuppression {
  // What each step needs to find and release the rows: the base, and below it the number of the
  // inspector being deleted.
  TBaseXiSco* B;
  uint32_t I;
};
// One kind of record that can name an inspector. Articles finds the rows; Appel has their owner's
// service remove them or clear the link. A new table that refers to inspectors needs its own entry
// in Etapes, or its rows would keep the number of a deleted inspector.
struct TEtape {
  // The interface name, used for the refusal when Appel is nil.
  const char16_t* Proprietaire;
  std::function<TArticles(const TSuppression&)> Articles;
  // Nil: the owner is not served yet.
  std::function<void(const TSuppression&, const TArticles&)> Appel;
};

// Built once, on the first deletion, and then reused. The steps keep no state of their own: base
// and inspector arrive in TSuppression, so the same list serves each deletion.
const std::vector<TEtape>& Etapes() {
  static const std::vector<TEtape> r = {
      {u"IServiceInternetRelationActualitePublic",
       [](const TSuppression& s) {
         return LignesDont(s.B->XiInternetRelationActualitePublic(),
                           [&](const TypeInternetRelationActualitePublic& x) {
                             // Genre and number are tested together, because the number alone does
                             // not say which kind of person it designates: inspector 12 must not
                             // take away a row addressed to another public numbered 12.
                             return x.GenrePublic == InternetPublic_Inspecteur &&
                                    x.NumeroPublic == s.I;
                           });
       },
       [](const TSuppression& s, const TArticles& v) {
         Proprietaire<IServiceInternetRelationActualitePublic>(
             s.B, u"IServiceInternetRelationActualitePublic")
             ->SupprimerTableau(v, OOT_AnnulerSiErreur);
       }},
      {u"IServiceInternetRelationEvenementPublic",
       [](const TSuppression& s) {
         return LignesDont(s.B->XiInternetRelationEvenementPublic(),
                           [&](const TypeInternetRelationEvenementPublic& x) {
                             return x.GenrePublic == InternetPublic_Inspecteur &&
                                    x.NumeroPublic == s.I;
                           });
       },
       [](const TSuppression& s, const TArticles& v) {
         Proprietaire<IServiceInternetRelationEvenementPublic>(
             s.B, u"IServiceInternetRelationEvenementPublic")
             ->SupprimerTableau(v, OOT_AnnulerSiErreur);
       }},
      {u"IServiceStatsUtilisateurInternet",
       [](const TSuppression& s) {
         return LignesDont(s.B->XiStatsUtilisateurInternet(),
                           [&](const TypeStatsUtilisateurInternet& x) {
                             // The statistics tell the kind of user by the space he logs into, so
                             // the academy's space plays here the part the genre plays in the
                             // other steps.
                             return x.Espace == Espace_Academie && x.NumeroUtilisateur == s.I;
                           });
       },
       [](const TSuppression& s, const TArticles& v) {
         IPtr<IServiceStatsUtilisateurInternet> p = Proprietaire<IServiceStatsUtilisateurInternet>(
             s.B, u"IServiceStatsUtilisateurInternet");
         // This service is called row by row. The list was made beforehand, so deleting does not
         // disturb the loop.
         for (uint32_t n : v) p->Supprimer(n);
       }},
      {u"IServiceRelationInspecteurDiscipline",
       [](const TSuppression& s) {
         return ArticlesDontChampVaut(s.B->XiRelationInspecteurDiscipline(), u"NumeroInspecteur",
                                      s.I);
       },
       [](const TSuppression& s, const TArticles& v) {
         IPtr<IServiceRelationInspecteurDiscipline> d =
             Proprietaire<IServiceRelationInspecteurDiscipline>(
                 s.B, u"IServiceRelationInspecteurDiscipline");
         for (uint32_t n : v) d->Supprimer(n);
       }},
      {u"IServiceProfesseur",
       [](const TSuppression& s) {
         // Teachers are only detached: ModifierInspecteur with 0 clears the link and the teacher
         // stays.
         return s.B->XiProfesseur()->ListerProfesseursAvec(&TypeProfesseur::NumeroInspecteur, s.I);
       },
       [](const TSuppression& s, const TArticles& v) {
         IPtr<IServiceProfesseur> p = Proprietaire<IServiceProfesseur>(s.B, u"IServiceProfesseur");
         for (uint32_t n : v) p->ModifierInspecteur(n, 0);
       }},
      {u"IServiceInternetEvenement",
       [](const TSuppression& s) {
         return LignesDont(s.B->XiInternetEvenement(), [&](const TypeInternetEvenement& x) {
           return x.GenreIndividu == GIA_Inspecteur && x.NumeroIndividu == s.I;
         });
       },
       [](const TSuppression& s, const TArticles& v) {
         IPtr<IServiceInternetEvenement> e =
             Proprietaire<IServiceInternetEvenement>(s.B, u"IServiceInternetEvenement");
         // The event is kept and no longer names the inspector: its individual becomes number 0
         // under GIA_Administratif. Both fields change together, so the row stops matching the
         // test above.
         for (uint32_t n : v) e->ModifierIndividu(n, GIA_Administratif, 0);
       }},
      {u"IServiceLettreEnvoyee",
       [](const TSuppression& s) {
         return LignesDont(s.B->XiLettreEnvoyee(), [&](const TypeLettreEnvoyee& x) {
           // A letter can name the inspector as its target, as its recipient or as both. Each
           // number is paired with its own genre, so a letter whose target is inspector 12 and
           // whose recipient is someone else numbered 12 matches by its first half only.
           return (x.GenreCible == GI_IPR && x.NumeroCible == s.I) ||
                  (x.GenreDestinataire == GI_IPR && x.NumeroDestinataire == s.I);
         });
       },
       [](const TSuppression& s, const TArticles&) {
         // The rows found only decide whether the step runs. The service is given the genre and
         // the number and sorts out target and recipient itself, so the list is not passed on.
         Proprietaire<IServiceLettreEnvoyee>(s.B, u"IServiceLettreEnvoyee")
             ->GererSuppressionCibleOuDestinataire(GI_IPR, s.I);
       }},
      {u"IServiceSMSEnvoye",
       [](const TSuppression& s) {
         return LignesDont(s.B->XiSMSEnvoye(), [&](const TypeSMSEnvoye& x) {
           // The genres are compared as integers here, hence the casts, unlike the letters' test,
           // which compares the enumeration directly.
           return (x._GenreCible == int32_t(GI_IPR) && x.NumeroCible == s.I) ||
                  (x._GenreDestinataire == int32_t(GI_IPR) && x.NumeroDestinataire == s.I);
         });
       },
       [](const TSuppression& s, const TArticles&) {
         Proprietaire<IServiceSMSEnvoye>(s.B, u"IServiceSMSEnvoye")
             ->GererSuppressionCibleOuDestinataire(GI_IPR, s.I);
       }},
  };
  return r;
}

// The one visa test for both AvantSupprimer and EstSupprimable, so the answer given beforehand and
// the refusal at deletion cannot differ on visas.
bool AVisas(TBaseXiSco* B, uint32_t AInspecteur) {
  return !B->XiVisaCahierDeTexte()->ListerVisasDeLIndividu(AInspecteur, GIA_Inspecteur).empty();
}

// A kept visa names the inspector: refused before anything changes.
void AvantSupprimer(TAppelDeclare& a) {
  // Must stay ahead of the loop: the steps delete and detach rows, and a refusal after them would
  // come too late.
  if (AVisas(a.Base, a.Numero)) throw EOperationNonApplicable(Charger(RS_InspecteurAvecVisas));
  const TSuppression s{a.Base, a.Numero};
  for (const TEtape& e : Etapes()) {
    // Each list is made just before its step and so reflects what the earlier steps did. A step
    // without rows is skipped before its owner is looked up: a base that does not register a
    // service can still delete an inspector who has no rows there.
    const TArticles v = e.Articles(s);
    if (v.empty()) continue;
    if (!e.Appel) RefuserServiceNonRecense(e.Proprietaire);
    e.Appel(s, v);
  }
}

// The contact details and three logins of the record as it was; the
// imported login stays.
void ApresSupprimer(TAppelDeclare& a) {
  // The table no longer holds the inspector at this point, so the numbers come from the record the
  // call carries.
  const auto& r = *static_cast<const TypeInspecteurPedagogique*>(a.Enregistrement);
  const auto Effacer = [](TXiClientServeur_* t, uint32_t n) {
    // Zero and records already gone are passed over. The existence test also covers a login named
    // by two fields: the second pass finds it deleted and does nothing.
    if (n != 0 && t->ArticleExiste(n)) t->Supprimer(n);
  };
  Effacer(a.Base->XiCoordonnees(), r.NumeroCoordonnees);
  for (uint32_t n : {r.NumeroAuthentifiant, r.NumeroAuthentifiantENT, r.NumeroAuthentifiantCAS})
    Effacer(a.Base->XiAuthentifiant(), n);
}

// --- The methods of no declared operation.

class TMethodesInspecteur : public TObjetInterfacable,
                            public TNonApplicable_IServiceInspecteurPedagogique {
 public:
  // Operations in the declaration are dispatched there; this object supplies the method that
  // combines two of them, and the rest comes from the not-applicable base.
  TS_CLASSE(TMethodesInspecteur, TObjetInterfacable)
  TS_INTERFACES(IServiceInspecteurPedagogique)
  explicit TMethodesInspecteur(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // In one level: the contact details made, then the creation on the model.
  void CreerSurModeleAvecCoordonnees(TypeInspecteurPedagogique& AInspecteurPedagogique,
                                     TypeCoordonnees& ACoordonnees,
                                     uint32_t& ANumeroCree) override {
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    // Any number the model carried is overwritten. The new contact details are held by no record
    // yet, so AvantCreer finds no reference to them and keeps the number instead of setting it to
    // 0.
    AInspecteurPedagogique.NumeroCoordonnees = B->XiCoordonnees()->CreerArticle(ACoordonnees);
    // Goes through the service and not the table, so that AvantCreer runs and the inspector gets
    // his logins.
    ServiceRequis<IServiceInspecteurPedagogique>(B)->CreerSurModele(AInspecteurPedagogique,
                                                                    ANumeroCree);
    // Reached only when both creations succeeded; an exception in either leaves the scope without
    // validating.
    LPortee.Valider();
  }

 private:
  TBaseXiSco* B;
};

class TIntegriteInspecteur : public TObjetInterfacable,
                             public TNonApplicable_IServiceIntegriteInspecteurPedagogique {
 public:
  TS_CLASSE(TIntegriteInspecteur, TObjetInterfacable)
  TS_INTERFACES(IServiceIntegriteInspecteurPedagogique)
  explicit TIntegriteInspecteur(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  bool EstSupprimable(uint32_t ANumeroInspecteurPedagogique, bool& AEstReferenceParProfesseur,
                      bool& ANonSupprimable) override {
    TXiInspecteurPedagogique* t = B->XiInspecteurPedagogique();
    // For the caller's information only: it does not count in the result, since a deletion
    // detaches the teachers by itself.
    AEstReferenceParProfesseur = !B->XiProfesseur()
                                      ->ListerProfesseursAvec(&TypeProfesseur::NumeroInspecteur,
                                                              ANumeroInspecteurPedagogique)
                                      .empty();
    // Covers a missing inspector and the table's own refusal, but not visas. For an existing
    // inspector the table would let go but who has one visa, ANonSupprimable is false and the
    // result is false as well, which lets the caller tell the two cases apart.
    ANonSupprimable = !t->ArticleExiste(ANumeroInspecteurPedagogique) ||
                      !t->PeutSupprimer(ANumeroInspecteurPedagogique);
    return !ANonSupprimable && !AVisas(B, ANumeroInspecteurPedagogique);
  }

 private:
  TBaseXiSco* B;
};

// --- The numbers each parameter designates.

struct TLiaison {
  TXiClientServeur_* (*Table)(TBaseXiSco*);
  bool Enregistrement = false;
};

// Keyed by the exact parameter names of the interface, since LierParametresParNom binds by name.
// The entries with true are parameters that carry a whole record instead of a number.
// ANumeroCivilite accepts 0 besides an existing record, so a civility can be cleared.
const std::map<UString, TLiaisonParametre>& Liaisons() {
  static const std::map<UString, TLiaisonParametre> r = {
      {u"ANumeroInspecteurPedagogique", {&Inspecteurs}},
      {u"ANumeroCree", {&Inspecteurs}},
      {u"ATableauInspecteurPedagogique", {&Inspecteurs}},
      {u"ATableauInspecteurs", {&Inspecteurs}},
      {u"AInspecteurPedagogique", {&Inspecteurs, true}},
      {u"ACoordonnees", {&TableSco<&TBaseXiSco::XiCoordonnees>, true}},
      {u"ANumeroCivilite",
       {.Table = &TableSco<&TBaseXiSco::XiCivilite>, .Controle = TypeControleLien::ZeroOuExistant}},
      {u"ATableauDiscipline", {&TableSco<&TBaseXiSco::XiDiscipline>}},
      {u"AAuthentifiant", {&TableSco<&TBaseXiSco::XiAuthentifiant>, true}},
      {u"AAuthentifiantCAS", {&TableSco<&TBaseXiSco::XiAuthentifiant>, true}},
      {u"AAuthentifiantImportENT", {&TableSco<&TBaseXiSco::XiAuthentifiant>, true}},
  };
  return r;
}

}  // namespace service_inspecteur

const TDeclarationService& DeclarationServiceInspecteurPedagogique() {
  using enum TypeOperationDeclaree;
  using namespace service_inspecteur;
  // Built by a lambda because the login operations and the wrapping of the hooks need code, not
  // only an initialiser. It runs once, on the first call, and the reference returned stays valid
  // until the program ends.
  static const TDeclarationService d = [] {
    // The array variants name the same hooks as the single operations, so a rule changed in
    // AvantSupprimer or ModifierTableauDiscipline holds for both. ModifierCoordonnees turns the
    // default check off and gets the membership check of the wrapper below.
    TDeclarationService r{
        .Nom = u"TServiceInspecteurPedagogique",
        .Interface = IServiceInspecteurPedagogique::IID,
        .Table = &Inspecteurs,
        .Operations = {{.Methode = u"CreerSurModele",
                        .Genre = CreationSurModele,
                        .Avant = &AvantCreer,
                        .Apres = &ApresCreerSurModele},
                       {.Methode = u"Creer", .Genre = Creation, .Avant = &AvantCreer},
                       {.Methode = u"ModifierCivilite",
                        .Genre = Modification,
                        .Champ = u"NumeroCivilite"},
                       {.Methode = u"ModifierCiviliteTableau",
                        .Genre = Modification,
                        .Champ = u"NumeroCivilite",
                        .Tableau = true},
                       {.Methode = u"ModifierNom", .Genre = Modification},
                       {.Methode = u"ModifierPrenom", .Genre = Modification},
                       {.Methode = u"ModifierTableauDiscipline",
                        .Genre = Modification,
                        .Remplacer = &ModifierTableauDiscipline},
                       {.Methode = u"ModifierTableauDisciplineTableau",
                        .Genre = Modification,
                        .Tableau = true,
                        .Remplacer = &ModifierTableauDiscipline},
                       {.Methode = u"ModifierCoordonnees",
                        .Genre = Modification,
                        .ControlerParDefaut = false,
                        .Remplacer = &ModifierCoordonnees},
                       {.Methode = u"Supprimer",
                        .Genre = Suppression,
                        .Avant = &AvantSupprimer,
                        .Apres = &ApresSupprimer},
                       {.Methode = u"SupprimerTableau",
                        .Genre = Suppression,
                        .Tableau = true,
                        .Avant = &AvantSupprimer,
                        .Apres = &ApresSupprimer}},
        .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
          return Nouveau<TMethodesInspecteur>(b);
        },
    };
    // Only ModifierLoginCAS checks its inspector modifiable.
    for (const auto& [m, h] : service_personne::HooksLoginsPersonne(&KLogins)) {
      const UString LMethode = m.Methode;
      // The shared implementation offers this operation, but it is not declared for inspectors.
      if (LMethode == u"ModifierLoginInternet") continue;
      r.Operations.push_back({.Methode = LMethode,
                              .Genre = Modification,
                              .Tableau = m.Tableau,
                              .SansSucces = m.SansSucces,
                              .ControlerParDefaut = LMethode == u"ModifierLoginCAS",
                              .Remplacer = h});
    }
    // A hook that replaces the operation checks its inspector first.
    for (TOperationDeclaree& o : r.Operations)
      if (o.Remplacer)
        o.Remplacer = [h = o.Remplacer, c = o.ControlerParDefaut,
                       i = service_personne::MembreInconnuImpossible(o.Methode)](TAppelDeclare& a) {
          // The wrapper holds copies of the hook and of the flag, taken before o.Remplacer is
          // overwritten, so it calls the original hook and not itself. Either check comes before
          // h, which reads the record without testing that it exists. Operations added after this
          // loop would go without the check.
          if (c)
            TServiceBase::ControlerArticleModifiable(a.Base->XiInspecteurPedagogique(), a.Numero);
          else
            service_personne::VerifierMembre(a.Base->XiInspecteurPedagogique(), a.Numero, i);
          h(a);
        };
    // Comes last, so that the login operations added above are in r when the parameters are bound.
    LierParametresParNom(
        r, InterfaceInvocableDe(static_cast<IServiceInspecteurPedagogique*>(nullptr)), Liaisons());
    return r;
  }();
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceInspecteurPedagogique);

const TDeclarationService& DeclarationServiceIntegriteInspecteurPedagogique() {
  using namespace service_inspecteur;
  // No operation is declared: EstSupprimable only reads, and it is answered by the object made
  // here for the base.
  static const TDeclarationService d{
      .Nom = u"TServiceIntegriteInspecteurPedagogique",
      .Interface = IServiceIntegriteInspecteurPedagogique::IID,
      .Table = &Inspecteurs,
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TIntegriteInspecteur>(b);
      },
      .Locale = true,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceIntegriteInspecteurPedagogique);

}  // namespace tessaron
