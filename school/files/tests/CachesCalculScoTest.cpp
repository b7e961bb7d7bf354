// The calculation caches of a school base: which engine objects exist after
// each event of the file base and after a failed creation; which query
// caches a change of each followed table drops; a course moved across the
// lunch break inside a transaction; and thousands of edits in nested
// transactions after which every cache answers as one built fresh.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "database/NetBaseTrans.h"
#include "database/ServiceBaseXi.h"
#include "essais/DossierEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/InvocateurMultipleCS.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/engine/Assouplissements.h"
#include "school/engine/CachesCalculSco.h"
#include "school/engine/DomainesPourCalcul.h"
#include "school/engine/FabriqueJeuDeContraintes.h"
#include "school/engine/GestionViolations.h"
#include "school/engine/JeuDeContraintesCours.h"
#include "school/engine/UtilitaireSco_PoidsCours.h"
#include "school/engine/tests/BaseMoteurEssai.h"
#include "school/files/InstanciateurBase.h"
#include "school/files/NetBaseClientServeurSco.h"
#include "school/files/tests/BaseAuxiliaireEssai.h"
#include "school/files/tests/NetBaseScoEssai.h"
#include "school/interfaces/structure/ServiceSco_GestionFrequences.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/life/CachePartiesLiees.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/timetable/RequetesCacheOccupation.h"
#include "school/queries/timetable/RequetesCacheRessourceOccupation.h"
#include "service/application/InformationApplicationTessaron.h"

namespace tessaron {
namespace essai_caches_calcul_sco {

using essai::Annee;
using essai::Semaines;

// The frequency service: counts the recomputations asked after a load.
class TFrequencesEssai : public TObjetInterfacable,
                         public virtual TNonApplicable_IServiceGestionFrequences {
 public:
  TS_CLASSE(TFrequencesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceGestionFrequences)
  TFrequencesEssai() : TObjetInterfacable(true) {}
  // Stands in for the real recomputation of the frequencies. It answers that no course was taken
  // off the grid and keeps a count, which FinDeLectureSelonLesEtats reads as the trace of the
  // manager's post-load work.
  void MajDomainesFrequencesApresModifSemainesFeriees(const TypeDomaine&, const TypeDomaine&, bool,
                                                      bool, bool& ACoursDeposes) override {
    ACoursDeposes = false;
    ++Appels;
  }
  // The creation of the base at construction can already raise this count, so a test that reads it
  // sets it back to 0 first.
  int32_t Appels = 0;
};

// Carries a service under its GUID so that the file base can find it in its list of proxies.
// Invoquer is empty: a call has an effect only through the object given to SetService, not through
// the serialised route.
class TProxyEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyEssai, TProxyServiceInvocable)
  explicit TProxyEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// The school instanciator over the real layouts, no patchers, nothing
// published.
class TInstanciateurCachesEssai : public TCustomInstanciateurBaseNebrix {
 public:
  TS_CLASSE(TInstanciateurCachesEssai, TCustomInstanciateurBaseNebrix)
  TInstanciateurCachesEssai() : TCustomInstanciateurBaseNebrix(false) {}
  void Instancier(uint32_t, TBaseXi*&, IPtr<TNetBase>&) override {
    // The test base builds its own engine base and file base, so an instanciation asked for here
    // is an error of the test and must show as one.
    throw EInvalidOperation(u"non");
  }

 protected:
  IPtr<ICiblePublicationBase> GetCiblePublication() override { return nullptr; }
  bool AvecPatcheurs() override { return false; }
};

// A school base served from a file of the test folder, created at
// construction: its stored tables publish every change and its transactions
// carry the caches' rollback records. The calculation caches are created
// and subscribed to the file base's events as the instanciators do.
struct TInformationCachesEssai {
  TInscriptionExtensions Information{
      IInformationApplication::IID,
      IPtr<IInterface>(Nouveau<TInformationApplication>(u"KIV", TypeVersion{24, 0, 5, 17}))};
};

// The application information is the first base class because C++ builds bases in the order
// written: it is registered before the engine base is constructed and stays registered until that
// base is destroyed.
class TBaseCachesEssai : private TInformationCachesEssai, public essai::TBaseMoteurEssai {
 public:
  TBaseCachesEssai(const UString& AFichier, bool AAvecNotifications)
      : Net(Nouveau<TNetBaseClientServeurSco>(
            0u, B(), 0u, IPtr<IPersonnalisationNetBase>(Nouveau<TInstanciateurCachesEssai>()),
            &Notifications, 1)) {
    // The list of proxies is set before the base is created, since the creation already runs a
    // read and its end may ask for the frequency service.
    auto* LListe = new TListeProxiesServicesInvocables();
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyEssai>(IServiceGestionFrequences::IID);
    // The cast to IServiceGestionFrequences fixes which interface of the object is stored, so that
    // it matches the GUID the proxy announces.
    p->SetService(IPtr<IInterface>(static_cast<IServiceGestionFrequences*>(Frequences.get())));
    LListe->AjouterProxy(p);
    Net->SetListeProxies(LListe);
    // Kept as a plain pointer: nothing in this class frees it, and the base's registry gives back
    // the same object, as the first test checks.
    Caches = CreerNonCompte<TScoCachesCalcul>(B(), AAvecNotifications);
    // The subscription has to come before CreerNouvelleBase. The events of the creation then reach
    // the caches, and a new TBaseCachesEssai starts with its calculation objects built and its
    // calculation active.
    Caches->AbonnerEvenementsNetBase(Net.get());
    IPtr<IErreur> e;
    Net->CreerNouvelleBase(AFichier, {GOF_LectureEcriture}, e, {}, nullptr, nullptr);
    EXPECT_FALSE(e) << essai::MessagesResultat(e);
  }
  // Lets go of the file base first, while the notifier it was given by address, the frequency
  // service and the engine base still exist.
  ~TBaseCachesEssai() { Net = nullptr; }

  // Calls the handler directly and not through the file base, whose own state does not move. A
  // test can thus send one event alone, or put work between two events.
  void Evenement(TypeEvenementNetBase AEvenement) {
    Caches->TraiterEvenementNetBase(Net.get(), AEvenement);
  }
  // A read as the file base makes it.
  void Lecture() {
    // The order matters: the first event frees the objects tied to the old data, the second builds
    // them on the new data, the third does the end-of-read work and drops the query caches.
    Evenement(evt_AvantLectureDonnees);
    Evenement(evt_FinLectureDonnees);
    Evenement(evt_FinLectureBase);
  }

  template <class F>
  void ModifierCours(uint32_t ACours, F AModifier) {
    // The change is made on a copy of the row. The tables and the caches following them learn of
    // it only at Modifier, which receives the old row's number and the whole new value.
    TypeCours c = B()->XiCours()->Article(ACours);
    AModifier(c);
    B()->XiCours()->Modifier(ACours, c);
  }

  TRequetesCacheRessourceOccupation* CacheRessources() {
    return B()->RequetesCacheRessourceOccupation();
  }
  // Every part of the resource's entry computed; the parts computed.
  TypeInfosRessourceOccupationCalcule RemplirRessource(TypeGenreRessource AGenre,
                                                       uint32_t ANumero) {
    // The answers are thrown away: the calls are made for what they leave in the cache. The set
    // returned is read from the cache and not assumed, because the parts kept depend on the kind
    // of resource.
    TypeDuree d;
    CacheRessources()->OccupationRessource(AGenre, ANumero, d, Annee());
    CacheRessources()->DureePlaceeRessource(AGenre, ANumero, 1);
    if (AGenre == TypeGenreRessource::Professeur)
      CacheRessources()->NbDemiJourneesAbsenceProfesseur(ANumero);
    return Infos(AGenre, ANumero);
  }
  // Reads which parts are present and must not compute them: the tests call it after a change to
  // see what was dropped.
  TypeInfosRessourceOccupationCalcule Infos(TypeGenreRessource AGenre, uint32_t ANumero) {
    return CacheRessources()->InfosCalculees(CreerGenreRessourceEtNumero(AGenre, ANumero));
  }

  IPtr<TFrequencesEssai> Frequences = Nouveau<TFrequencesEssai>();
  // Declared before Net, whose constructor receives its address: members are built in declaration
  // order and destroyed in the reverse one, so the notifier outlives the file base.
  TGestionnaireInvocateursMultiples Notifications;
  IPtr<TNetBaseClientServeurSco> Net;
  TScoCachesCalcul* Caches = nullptr;
};

class CachesCalculSco : public essai::DossierEssai {
 protected:
  std::unique_ptr<TBaseCachesEssai> Base(bool AAvecNotifications = true) {
    // A new number for each base keeps the files apart when one test opens several: base0.kiv,
    // then base1.kiv, and so on in the test's folder.
    return std::make_unique<TBaseCachesEssai>(CheminU("base" + std::to_string(FNumero++) + ".kiv"),
                                              AAvecNotifications);
  }

 private:
  int32_t FNumero = 0;
};

// Whether each of the seven objects of the registry exists.
std::vector<bool> ObjetsPresents(const TBaseXiSco& B) {
  // The positions are a contract with the constants below: weight cache, week domains, set for
  // substitutes (true), ordinary set (false), relaxations, relaxed place values, violation
  // manager. Moving one entry means moving it in the constants too.
  return {
      TCachePoidsCours::DeLaBase(B) != nullptr,      TDomainesPourCalcul::DeLaBase(B) != nullptr,
      JeuDeContraintesDeLaBase(B, true) != nullptr,  JeuDeContraintesDeLaBase(B, false) != nullptr,
      AssouplissementsDeLaBase(B) != nullptr,        ValeursPlacesAssoupliesDeLaBase(B) != nullptr,
      TGestionViolationsBase::DeLaBase(B) != nullptr};
}
const std::vector<bool> KTous(7, true);
// The two objects that survive when the others are freed, at the start of a read as well as at the
// closing of the base. They come first in the vector, hence two true and five false.
const std::vector<bool> KPoidsEtDomainesSeuls{true, true, false, false, false, false, false};
const std::vector<bool> KAucun(7, false);

// --- Life cycle.

TEST_F(CachesCalculSco, ObjetsConstruitsEtLibeesAuFilDesEvenements) {
  auto LBase = Base();
  TBaseCachesEssai& b = *LBase;
  TScoCachesCalcul* c = b.Caches;
  EXPECT_EQ(TScoCachesCalcul::DeLaBase(*b.B()), c);
  EXPECT_TRUE(c->AvecNotificationsTables());
  // The creation of the base read it.
  EXPECT_TRUE(c->CalculActif());
  EXPECT_EQ(ObjetsPresents(*b.B()), KTous);
  EXPECT_TRUE(TCachePoidsCours::DeLaBase(*b.B())->EstOuvert());
  // The ordinary set and the manager share the father-course optimisation;
  // the set for substitutes has none.
  TJeuDeContraintesCours* LJeu = JeuDeContraintesDeLaBase(*b.B());
  // Stops here on a null pointer: the equality that follows would otherwise hold with two nulls
  // and prove nothing about sharing.
  ASSERT_NE(LJeu->OptimPere(), nullptr);
  EXPECT_EQ(TGestionViolationsBase::DeLaBase(*b.B())->OptimPere(), LJeu->OptimPere());
  EXPECT_EQ(JeuDeContraintesDeLaBase(*b.B(), true)->OptimPere(), nullptr);

  // The weight cache stays registered but is closed, so presence and openness are checked apart.
  // The calculation remains active from the previous read.
  b.Evenement(evt_AvantLectureDonnees);
  EXPECT_EQ(ObjetsPresents(*b.B()), KPoidsEtDomainesSeuls);
  EXPECT_FALSE(TCachePoidsCours::DeLaBase(*b.B())->EstOuvert());
  EXPECT_TRUE(c->CalculActif());
  b.Evenement(evt_FinLectureDonnees);
  EXPECT_EQ(ObjetsPresents(*b.B()), KTous);

  // Closed, then read again: everything built afresh.
  b.Net->FermerBase();
  // Closing, unlike the start of a read, also turns the calculation off.
  EXPECT_FALSE(c->CalculActif());
  EXPECT_EQ(ObjetsPresents(*b.B()), KPoidsEtDomainesSeuls);
  // The last event of a read builds nothing by itself once the base is closed: only the whole
  // sequence, with the end of the data in it, brings the objects back.
  b.Evenement(evt_FinLectureBase);
  EXPECT_EQ(ObjetsPresents(*b.B()), KPoidsEtDomainesSeuls);
  b.Lecture();
  EXPECT_TRUE(c->CalculActif());
  // The set was absent above and is present again: built afresh, though it
  // may have taken the former one's address, so addresses are not compared.
  EXPECT_EQ(ObjetsPresents(*b.B()), KTous);
  EXPECT_TRUE(TCachePoidsCours::DeLaBase(*b.B())->EstOuvert());
}

// A level of the served base carries the weight cache's record: a weight
// read from the rows of a level that rolls back is computed again, also by
// the next level, which takes the record the first one gave back.
TEST_F(CachesCalculSco, LeRollbackDeLaBaseServieOublieLesPoidsLus) {
  using G = TypeGenreRessource;
  auto LBase = Base();
  TBaseCachesEssai& b = *LBase;
  TCachePoidsCours* LCache = TCachePoidsCours::DeLaBase(*b.B());
  ASSERT_NE(LCache, nullptr);
  const uint32_t cl = b.Classe(), m = b.Matiere();
  b.ClasseMatiere(cl, m, 3);
  const uint32_t c = b.Cours(1, Annee(), m);
  b.Ressource(c, G::Classe, cl, Annee());
  // Puts the weight 3 of the class-subject relation in the cache, the value to be found again
  // after each rollback.
  ASSERT_EQ(LCache->GetPoids(G::Classe, cl, c, true), 3);

  TXiRelationClasseMatiere* r = b.B()->XiRelationClasseMatiere();
  const uint32_t n = r->ChercherRelation(cl, m);
  // Keeps the first level's record only to compare addresses with the second level's, which shows
  // that the record was given back and taken again.
  TInfosTransactionSupplementaire* LPremier = nullptr;
  // Two levels one after the other, not nested: the first writes weight 5 and the second 6, and
  // each must come back to 3. The differing values keep a leftover of the first turn from passing
  // for the second's.
  for (int32_t LNiveau = 0; LNiveau < 2; ++LNiveau) {
    SCOPED_TRACE(LNiveau);
    IPtr<ITransactionBase> t = b.B()->DebuterTransaction(0);
    TInfosRollbackNiveauServi* LServi = TInfosRollbackNiveauServi::De(*t);
    ASSERT_NE(LServi, nullptr);
    TInfosTransactionSupplementaire* LPoids =
        LServi->Enregistrement(u"TInfosRollbackCachePoidsCours");
    ASSERT_NE(LPoids, nullptr);
    if (LNiveau == 0) {
      LPremier = LPoids;
    } else {
      EXPECT_EQ(LPoids, LPremier);
    }
    TypeRelationClasseMatiere x = r->Article(n);
    x.Poids = 5 + LNiveau;
    ASSERT_TRUE(r->Modifier(n, x));
    // Drops the class's weights so that the next GetPoids reads the changed row. The cache then
    // holds a value that exists only inside the transaction, which is the one the rollback has to
    // forget.
    LCache->InvaliderClasse(cl);
    ASSERT_EQ(LCache->GetPoids(G::Classe, cl, c, true), 5 + LNiveau);
    t->Rollback();
    // The row is back to 3 in the table, but a cache missing its rollback record would still
    // answer 5 or 6 here.
    EXPECT_EQ(LCache->GetPoids(G::Classe, cl, c, false), 3);
  }
}

// The clients' cache notifier reaches the caches through the base's
// multi-invokers until the base is closed.
TEST_F(CachesCalculSco, ChamboulementDeLaBase) {
  // Built without table notifications, so that an entry found empty below was emptied by the
  // notifier and not by a followed table.
  auto LBase = Base(false);
  TBaseCachesEssai& b = *LBase;
  TScoCachesCalcul* c = b.Caches;
  const uint32_t p = b.Professeur();
  // Takes the same road as a client's notifier, through the multi-invoker of the base, and so
  // tests the subscription as well as the handler.
  auto Chambouler = [&] {
    b.B()
        ->GestionnaireInvocateurs()
        ->GetInvocateurMultipleType<INotifieurCSCache>()
        ->GetInvocateur()
        ->ApresChamboulementBase();
  };

  // Active: freed, built again, then the caches. The sets made are counted
  // (a new set may take the freed one's address).
  int LJeuxFaits = 0;
  // Starts from the default makers and replaces one. The former maker is kept in LJeux, so the
  // wrapper counts and still returns a real set.
  TFabriquesObjetsCalcul f = TFabriquesObjetsCalcul::ParDefaut();
  auto LJeux = f.JeuDeContraintes;
  f.JeuDeContraintes = [&](TBaseXiSco* B, TOptimisationsCoursPeres* o, bool s) {
    // A rebuild makes two sets, one for substitutes and one ordinary. Counting the ordinary one
    // alone gives 1 for one rebuild.
    if (!s) ++LJeuxFaits;
    return LJeux(B, o, s);
  };
  c->SetFabriques(f);
  ASSERT_NE(JeuDeContraintesDeLaBase(*b.B()), nullptr);
  b.RemplirRessource(TypeGenreRessource::Professeur, p);
  Chambouler();
  EXPECT_EQ(ObjetsPresents(*b.B()), KTous);
  EXPECT_EQ(LJeuxFaits, 1);
  EXPECT_TRUE(b.Infos(TypeGenreRessource::Professeur, p).EstVide());

  // Closed: the notifier no longer reaches it; called, it only drops the caches.
  b.Evenement(evt_AvantFermetureBase);
  b.RemplirRessource(TypeGenreRessource::Professeur, p);
  Chambouler();
  EXPECT_FALSE(b.Infos(TypeGenreRessource::Professeur, p).EstVide());
  // Called by hand on an inactive calculation: the query caches are dropped, but the five freed
  // objects are not built again.
  c->ApresChamboulementBase();
  EXPECT_TRUE(b.Infos(TypeGenreRessource::Professeur, p).EstVide());
  EXPECT_EQ(ObjetsPresents(*b.B()), KPoidsEtDomainesSeuls);
}

// The end of a read by the states of the file base: the manager's post-load
// work (seen through the frequency service it asks), the relaxations'
// switch, and the caches dropped in every case.
TEST_F(CachesCalculSco, FinDeLectureSelonLesEtats) {
  // ApresChargement says whether the frequency service must have been asked, JeuActifPose whether
  // the end of the read must have set the relaxations' switch from the parameters.
  struct Cas {
    const char* Nom;
    std::vector<int32_t> Etats;
    bool ApresChargement;
    bool JeuActifPose;
  };
  for (const Cas& x : {Cas{"base lue de son fichier", {}, true, true},
                       Cas{"nouvelle base", {EtatsNetBase::Creation}, false, false},
                       Cas{"lue d'un flux", {EtatsNetBase::LectureFlux}, false, true},
                       Cas{"base secondaire lue d'un flux",
                           {EtatsNetBase::LectureFlux, EtatsNetBase::FluxBaseComplete},
                           true,
                           true}}) {
    SCOPED_TRACE(x.Nom);
    auto LBase = Base();
    TBaseCachesEssai& b = *LBase;
    // Set to false while JeuActif is forced to true further down. A switch that was set therefore
    // reads false and one left alone still reads true, hence the negation in the check on
    // JeuActif.
    b.B()->ParametresCalculateur()->SetViolationsActives(false);
    // A public holiday over the whole of week 2: the year's domain is not empty.
    TypeJourFerie f;
    // With D the first day of week 1, the holiday runs from D+7 to D+13, the seven days of week 2.
    f.DateDebut = TDateTime(b.B()->ParametresAnnee()->GetDateDebutPremiereSemaine().Valeur + 7);
    f.DateFin = TDateTime(f.DateDebut.Valeur + 6);
    f.Libelle = u"pont";
    b.B()->XiJourFerie()->CreerArticle(f);
    // The base has just been created, so the Creation state is taken off before the states of the
    // case are added. The first case thus runs with none of the three states.
    b.Net->RetirerEtat(EtatsNetBase::Creation);
    for (int32_t e : x.Etats) b.Net->AjouterEtat(e);
    // Reset after the construction of the base and before the events, so that only the calls of
    // this read are counted.
    b.Frequences->Appels = 0;
    const uint32_t p = b.Professeur();
    // The events are sent one by one and not through Lecture: the relaxations exist only after the
    // end of the data, and the switch and the caches must be filled before the last event.
    b.Evenement(evt_AvantLectureDonnees);
    b.Evenement(evt_FinLectureDonnees);
    TJeuDAssouplissements* a = AssouplissementsDeLaBase(*b.B());
    ASSERT_NE(a, nullptr);
    a->JeuActif = true;
    b.RemplirRessource(TypeGenreRessource::Professeur, p);
    // Computed for its effect on the cache. If the event had not dropped it,
    // InvaliderDomaineSemainesChomees would still find something to drop and the last check of the
    // loop would fail.
    b.B()->RequetesDomaines()->DomaineSemainesChomees();
    b.Evenement(evt_FinLectureBase);
    EXPECT_EQ(b.Frequences->Appels > 0, x.ApresChargement);
    EXPECT_EQ(a->JeuActif, !x.JeuActifPose);
    EXPECT_TRUE(b.Infos(TypeGenreRessource::Professeur, p).EstVide());
    EXPECT_FALSE(b.B()->RequetesDomaines()->InvaliderDomaineSemainesChomees());
  }
}

// A maker that raises: the exception reaches the reader, and the registry
// is as the read found it (the weight cache and the week domains stay only
// when they were there before).
TEST_F(CachesCalculSco, UneFabriqueQuiEchoueNeLaissePasDeJeuAMoitieConstruit) {
  // Echec picks the maker that raises. DejaLue tells a second read, where the weight cache and the
  // week domains already exist, from a first one, where they do not.
  struct Cas {
    const char* Nom;
    int32_t Echec;  // 0 substitute set, 1 ordinary set, 2 relaxations
    bool DejaLue;
  };
  for (const Cas& x : {Cas{"jeu pour substitut", 0, false}, Cas{"jeu ordinaire", 1, false},
                       Cas{"assouplissements", 2, false}, Cas{"jeu ordinaire, relecture", 1, true},
                       Cas{"assouplissements, relecture", 2, true}}) {
    SCOPED_TRACE(x.Nom);
    auto LBase = Base();
    TBaseCachesEssai& b = *LBase;
    TScoCachesCalcul* c = b.Caches;
    if (!x.DejaLue) {
      // As at the first read of a base: no weight cache, no week domains.
      c->LibererObjetsCalcul();
      b.B()->AjouterObjetDeClasse(TCachePoidsCours::ClasseStatique(), nullptr);
      b.B()->AjouterObjetDeClasse(TDomainesPourCalcul::ClasseStatique(), nullptr);
    }
    TFabriquesObjetsCalcul f = TFabriquesObjetsCalcul::ParDefaut();
    auto LJeux = f.JeuDeContraintes;
    f.JeuDeContraintes = [&](TBaseXiSco* B, TOptimisationsCoursPeres* o, bool s) {
      // With Echec at 0 the set for substitutes raises, with 1 the ordinary one. With 2 neither
      // does, and both sets come from the default maker before or beside the failing relaxations.
      if ((x.Echec == 0 && s) || (x.Echec == 1 && !s))
        throw EInvalidOperation(u"fabrique en panne");
      return LJeux(B, o, s);
    };
    if (x.Echec == 2)
      f.Assouplissements = [](TBaseXiSco*) -> std::unique_ptr<TJeuDAssouplissements> {
        throw EInvalidOperation(u"fabrique en panne");
      };
    c->SetFabriques(f);
    b.Evenement(evt_AvantLectureDonnees);
    // Read from the registry and not written as a constant, because the expected state differs
    // between a first read and a later one.
    const std::vector<bool> LAvant = ObjetsPresents(*b.B());
    EXPECT_THROW(b.Evenement(evt_FinLectureDonnees), EInvalidOperation);
    EXPECT_EQ(ObjetsPresents(*b.B()), LAvant);
    // After a first read that failed there is no weight cache to question. After a later one it is
    // still there and must be closed, since the read did not finish.
    if (TCachePoidsCours* p = TCachePoidsCours::DeLaBase(*b.B())) {
      EXPECT_FALSE(p->EstOuvert());
    }
    // The next read with sound makers builds everything.
    c->SetFabriques(TFabriquesObjetsCalcul::ParDefaut());
    // Shows that the failure left nothing that would block a later read.
    b.Lecture();
    EXPECT_EQ(ObjetsPresents(*b.B()), KTous);
  }
}

// --- Table notifications.

// What a change of a course drops of its class's entry in the per-resource
// cache.
TEST_F(CachesCalculSco, ChangementsDeCoursEtCacheParRessource) {
  const TypeInfosRessourceOccupationCalcule KRien{};
  const TypeInfosRessourceOccupationCalcule KDureePlacee{eIROC_DureePlacee};
  // Perdues lists the parts that the change must remove from the class's entry. Statut is the
  // status before the change, and AvecNotifications tells whether the caches follow the tables.
  struct Cas {
    const char* Nom;
    bool AvecNotifications;
    TypeStatutCours Statut;
    std::function<void(TypeCours&)> Changer;
    TypeInfosRessourceOccupationCalcule Perdues;
  };
  // A move or an imposed state leaves the course on the grid for the same time, so nothing is
  // lost. Taking it off loses the placed duration alone. A new duration or new weeks lose
  // everything, unless the course is cancelled before and after. A switch between normal and
  // cancelled loses everything both ways.
  const std::vector<Cas> LCas{
      {"déplacé", true, TypeStatutCours::EnseignementNormal, [](TypeCours& c) { c.Place = 7; },
       KRien},
      {"déposé", true, TypeStatutCours::EnseignementNormal,
       [](TypeCours& c) { c.Etat = TypeEtatCours::APoser; }, KDureePlacee},
      {"imposé", true, TypeStatutCours::EnseignementNormal,
       [](TypeCours& c) { c.Etat = TypeEtatCours::Impose; }, KRien},
      {"durée", true, TypeStatutCours::EnseignementNormal, [](TypeCours& c) { c.Duree = 3; },
       KToutesInfosROC},
      {"semaines", true, TypeStatutCours::EnseignementNormal,
       [](TypeCours& c) {
         c.DomaineCours = Semaines({1, 2});
         c.DomainePotentiel = c.DomaineCours;
       },
       KToutesInfosROC},
      {"semaines du cours seules", true, TypeStatutCours::EnseignementNormal,
       [](TypeCours& c) { c.DomaineCours = Semaines({3}); }, KToutesInfosROC},
      {"annulé, durée", true, TypeStatutCours::EnseignementAnnule,
       [](TypeCours& c) { c.Duree = 3; }, KRien},
      {"redevient normal", true, TypeStatutCours::EnseignementAnnule,
       [](TypeCours& c) { c.StatutCours = TypeStatutCours::EnseignementNormal; }, KToutesInfosROC},
      {"devient annulé", true, TypeStatutCours::EnseignementNormal,
       [](TypeCours& c) { c.StatutCours = TypeStatutCours::EnseignementAnnule; }, KToutesInfosROC},
      {"sans notifications", false, TypeStatutCours::EnseignementNormal,
       [](TypeCours& c) { c.Duree = 3; }, KRien},
  };
  for (const Cas& x : LCas) {
    SCOPED_TRACE(x.Nom);
    // A base of its own for each case, as the choice of notifications is made at construction and
    // nothing computed by one case may serve another.
    auto LBase = Base(x.AvecNotifications);
    TBaseCachesEssai& b = *LBase;
    const uint32_t k = b.Classe();
    const uint32_t c = b.Cours(2, Annee());
    // State and status are set before the entry is filled, or this preparation would itself drop
    // parts of it.
    b.ModifierCours(c, [&](TypeCours& r) {
      r.Etat = TypeEtatCours::Pose;
      r.StatutCours = x.Statut;
    });
    b.Ressource(c, TypeGenreRessource::Classe, k, Annee());
    const TypeInfosRessourceOccupationCalcule LRemplies =
        b.RemplirRessource(TypeGenreRessource::Classe, k);
    // Without the placed duration in the filled set, taking it away would change nothing and the
    // case "déposé" would pass without any drop.
    ASSERT_TRUE(LRemplies.Contient(eIROC_DureePlacee));
    b.ModifierCours(c, x.Changer);
    // A difference of sets: with KRien the entry must be untouched, with KToutesInfosROC it must
    // be empty, and with KDureePlacee only that part must be gone.
    EXPECT_EQ(b.Infos(TypeGenreRessource::Classe, k), LRemplies - x.Perdues);
  }
}

TEST_F(CachesCalculSco, ChangementsDeRelationsEtCaches) {
  auto LBase = Base();
  TBaseCachesEssai& b = *LBase;
  // The first professor is attached to the course, the second is the one the relation will move
  // to.
  const uint32_t p = b.Professeur(), q = b.Professeur();
  const uint32_t c = b.Cours(2, Annee());
  b.Ressource(c, TypeGenreRessource::Professeur, p, Annee());
  TXiRelationCoursRessource* t = b.B()->XiRelationCoursRessource();
  const uint32_t r = t->ChercherRelation(c, TypeGenreRessource::Professeur, p);
  // Takes a generic lambda so that each change below names only its own field; the rest of the row
  // is written back as read.
  auto Changer = [&](auto AModifier) {
    TypeRelationCoursRessource x = t->Article(r);
    AModifier(x);
    t->Modifier(r, x);
  };

  // A group name alone leaves the entry; other fields drop both ends.
  const TypeInfosRessourceOccupationCalcule LRemplies =
      b.RemplirRessource(TypeGenreRessource::Professeur, p);
  Changer([](TypeRelationCoursRessource& x) { x.NomGroupe = u"G1"; });
  EXPECT_EQ(b.Infos(TypeGenreRessource::Professeur, p), LRemplies);
  // The first professor's entry is still full from above. Filling the second too lets one change
  // show that both the old and the new resource are dropped.
  b.RemplirRessource(TypeGenreRessource::Professeur, q);
  Changer([&](TypeRelationCoursRessource& x) { x.NumeroRessource = q; });
  EXPECT_TRUE(b.Infos(TypeGenreRessource::Professeur, p).EstVide());
  EXPECT_TRUE(b.Infos(TypeGenreRessource::Professeur, q).EstVide());

  // The weights of the class whose class-subject relation changes.
  const uint32_t k = b.Classe(), m = b.Matiere();
  b.ClasseMatiere(k, m, 3);
  const uint32_t d = b.Cours(1, Annee(), m);
  b.Ressource(d, TypeGenreRessource::Classe, k, Annee());
  TCachePoidsCours* LPoids = TCachePoidsCours::DeLaBase(*b.B());
  EXPECT_EQ(LPoids->GetPoids(TypeGenreRessource::Classe, k, d, true), 3);
  int32_t LCache = 0;
  // Makes sure the weight really is in the table for this course and class. Otherwise its absence
  // after the change would prove nothing.
  ASSERT_TRUE(LPoids->Table()->Chercher(d, k, LCache));
  TXiRelationClasseMatiere* cm = b.B()->XiRelationClasseMatiere();
  const uint32_t n = cm->GetNumerosArticles().back();
  TypeRelationClasseMatiere x = cm->Article(n);
  x.Poids = 5;
  cm->Modifier(n, x);
  // Looks in the table itself and not through GetPoids, which would compute the missing weight
  // again and hide whether it had been dropped.
  EXPECT_FALSE(LPoids->Table()->Chercher(d, k, LCache));
  EXPECT_EQ(LPoids->GetPoids(TypeGenreRessource::Classe, k, d, true), 5);
}

// A course moved out of the lunch break inside a transaction: the lunch
// service fill read afterwards is that of a cache built fresh.
TEST_F(CachesCalculSco, CoursDeplaceHorsDeLaDemiPensionDansUneTransaction) {
  auto LBase = Base();
  TBaseCachesEssai& b = *LBase;
  TParametresGrille* g = b.B()->ParametresGrille();
  g->SetDebutDemiPension(3);
  g->SetFinDemiPension(5);
  // Services overlap by one bound: service 0 goes from 3 to 4, service 1 from 4 to 5. Only these
  // two are active, and they cover the break set from 3 to 5.
  for (int32_t s = 0; s < KNbServicesDemiPension; ++s) {
    g->SetDebutServiceDemiPension(s, 3 + uint32_t(s));
    g->SetFinServiceDemiPension(s, 4 + uint32_t(s));
    g->SetServiceDemiPensionActif(s, s < 2);
  }
  // Reads again after the grid settings are changed, so that no cache keeps what it computed with
  // the former lunch break.
  b.Lecture();
  const uint32_t k = b.Classe();
  const uint32_t c = b.Cours(1, Annee());
  b.Ressource(c, TypeGenreRessource::Classe, k, Annee());
  // Place 3 is the start of the break and of service 0, so the course weighs on the fill before it
  // is moved.
  b.ModifierCours(c, [](TypeCours& r) {
    r.Place = 3;
    r.Etat = TypeEtatCours::Pose;
  });
  TRequetesCacheOccupation* LCache = b.B()->RequetesCacheOccupation();
  const TGenreRessourceEtNumeroDynArray LClasse{
      CreerGenreRessourceEtNumero(TypeGenreRessource::Classe, k)};
  const TypeDomaine W = Semaines({1, 2, 3});
  // Computed before the transaction starts: the cache holds the course at place 3 and has to be
  // corrected, not merely filled for the first time.
  LCache->Calculer(W);
  const TypeServicesLibres LAvant = LCache->ServicesLibresDeClasse(LClasse, 0, W);

  IPtr<ITransactionBase> t = b.B()->DebuterTransaction(0);
  // Moved as the course services move it: out of the cache, the change, back in.
  LCache->EnleverCours(c, W);
  // The removal just above reads the course at place 3, the addition below reads it at place 9.
  // With the change outside this pair, the cache would take away or add the occupation of the
  // wrong place.
  b.ModifierCours(c, [](TypeCours& r) { r.Place = 9; });
  LCache->AjouterCours(c, W);
  // A second cache over the same tables, made after the change. It has no past to correct, so its
  // answer serves as the reference.
  TPossede<TRequetesCacheOccupation> LNeuf(CreerNonCompte<TRequetesCacheOccupation>(
      g, b.B()->XiClasse(), b.B()->XiPartieDeClasse(), b.B()->XiCours(),
      b.B()->XiRelationCoursRessource()));
  const TypeServicesLibres LApres = LCache->ServicesLibresDeClasse(LClasse, 0, W);
  EXPECT_EQ(LApres, LNeuf->ServicesLibresDeClasse(LClasse, 0, W));
  // Guards the comparison above: two equal answers would mean little if the move had no effect on
  // the services.
  EXPECT_NE(LApres, LAvant);
  t->Commit();
  // The commit must neither undo the correction nor apply it twice.
  EXPECT_EQ(LCache->ServicesLibresDeClasse(LClasse, 0, W), LApres);
}

// --- Edits against caches built fresh.

// A small school edited at random as the course services edit it (a
// course's lunch occupation taken out of the per-place cache before its
// change and put back after), inside nested transactions that commit or
// roll back; after every step each query cache answers as one built fresh.
// (The course weights rest on the course services' own invalidations of a
// changed course, which this test does not make.)
class TEditionsAleatoires {
 public:
  // The seed fixes the sequence of draws, so a failing step can be reached again with the same
  // standard library. Adding or removing a draw anywhere shifts all the later ones.
  TEditionsAleatoires(const UString& AFichier, uint32_t AGraine)
      : b(AFichier, true), FAlea(AGraine) {
    for (int i = 0; i < 2; ++i) Classes.push_back(b.Classe());
    for (uint32_t k : Classes)
      for (int i = 0; i < 2; ++i) Parties.push_back(b.Partie(k));
    for (int i = 0; i < 2; ++i) Professeurs.push_back(b.Professeur());
    Salle = b.Salle();
    for (int i = 0; i < 2; ++i) Matieres.push_back(b.Matiere());
    // One relation per class and subject, four in all, with weights from 1 to 4.
    for (uint32_t k : Classes)
      for (uint32_t m : Matieres) b.ClasseMatiere(k, m, 1 + Tirer(4));
    for (int i = 0; i < 4; ++i) Eleves.push_back(Eleve());
    for (int i = 0; i < 6; ++i) NouveauCours();
    // Fills the per-place cache for weeks 1 to 4 at once. The later steps then test how it is
    // corrected and not how it is first computed.
    b.B()->RequetesCacheOccupation()->Calculer(W);
  }

  // Gives a number from 0 to n - 1. n must be at least 1: with 0 the unsigned subtraction would
  // wrap round to the largest value.
  uint32_t Tirer(uint32_t n) { return std::uniform_int_distribution<uint32_t>(0, n - 1)(FAlea); }
  template <class T>
  T Parmi(const std::vector<T>& v) {
    // The list must not be empty, which the callers ensure by testing it first or by drawing from
    // lists that are never emptied.
    return v[Tirer(uint32_t(v.size()))];
  }

  uint32_t Eleve() {
    TypeEleve e;
    b.B()->XiEleve()->ValeursParDefaut(e);
    // The letter comes from the number of pupils already stored: the first is EA, the fourth ED.
    e.Nom = u"E" + UString(1, char16_t(u'A' + Eleves.size()));
    return FRefs.Creer(b.B()->XiEleve(), e);
  }
  TypeGenreRessourceEtNumero RessourceAuHasard() {
    switch (Tirer(4)) {
      case 0:
        return CreerGenreRessourceEtNumero(TypeGenreRessource::Classe, Parmi(Classes));
      case 1:
        return CreerGenreRessourceEtNumero(TypeGenreRessource::PartieDivision, Parmi(Parties));
      case 2:
        return CreerGenreRessourceEtNumero(TypeGenreRessource::Salle, Salle);
      default:
        return CreerGenreRessourceEtNumero(TypeGenreRessource::Professeur, Parmi(Professeurs));
    }
  }
  // Weeks 1 to 4 are each kept two times in three. The draw that keeps none, one in 81, falls back
  // to week 1 so that the domain is never empty.
  TypeDomaine SemainesAuHasard() {
    TypeDomaine d;
    for (int32_t s = 1; s <= 4; ++s)
      if (Tirer(3)) d.AjouterSemaine(s);
    if (d.EstVide()) d.AjouterSemaine(1);
    return d;
  }
  // Around a change of a course or of its relations.
  template <class F>
  void CommeLeService(uint32_t ACours, F AChanger) {
    TRequetesCacheOccupation* o = b.B()->RequetesCacheOccupation();
    // Must run while the tables still describe the course as the cache counted it. After the
    // change the old place, duration or weeks could no longer be taken out.
    o->EnleverCours(ACours, W);
    AChanger();
    // The change may have deleted the course, as case 3 of Etape does; there is then nothing to
    // put back.
    if (b.B()->XiCours()->ArticleExiste(ACours)) o->AjouterCours(ACours, W);
  }

  void NouveauCours() {
    const uint32_t c = b.Cours(1 + Tirer(2), SemainesAuHasard(), Parmi(Matieres));
    CommeLeService(c, [&] {
      b.ModifierCours(c, [&](TypeCours& r) {
        // Places 0 to 11, the twelve that Ecart compares. Two courses in three are placed, the
        // others remain to be placed.
        r.Place = Tirer(12);
        r.Etat = Tirer(3) ? TypeEtatCours::Pose : TypeEtatCours::APoser;
      });
      for (int i = 0, n = 1 + int(Tirer(3)); i < n; ++i) {
        const TypeGenreRessourceEtNumero r = RessourceAuHasard();
        b.Ressource(c, r.Genre, r.Numero, SemainesAuHasard());
      }
    });
  }
  std::vector<uint32_t> CoursExistants() { return b.B()->XiCours()->GetNumerosArticles(); }

  void Etape() {
    std::vector<uint32_t> LCours = CoursExistants();
    TXiRelationCoursRessource* rc = b.B()->XiRelationCoursRessource();
    // With no course left the step is forced to a creation, which keeps Parmi away from an empty
    // list. Dernier is kept for the failure messages.
    Dernier = LCours.empty() ? 0 : Tirer(9);
    switch (Dernier) {
      case 0:
        NouveauCours();
        break;
      // Two numbers for the same edit make a change of course twice as likely as another step: two
      // draws in nine.
      case 1:
      case 2: {
        const uint32_t c = Parmi(LCours);
        CommeLeService(c, [&] {
          b.ModifierCours(c, [&](TypeCours& r) {
            // Half of these edits move the course, a quarter change its duration and a quarter its
            // weeks.
            switch (Tirer(4)) {
              case 0:
                r.Place = Tirer(12);
                break;
              case 1:
                r.Place = Tirer(12);
                break;
              case 2:
                r.Duree = 1 + Tirer(2);
                break;
              default:
                r.DomaineCours = SemainesAuHasard();
                // Both domains are kept equal.
                r.DomainePotentiel = r.DomaineCours;
            }
          });
        });
        break;
      }
      case 3: {
        const uint32_t c = Parmi(LCours);
        // The relations go before the course, so that no relation ever names a missing course. It
        // all happens inside CommeLeService, whose first move still needs the relations to know
        // what to take out.
        CommeLeService(c, [&] {
          for (uint32_t r : rc->GetNumerosArticles())
            if (rc->Article(r).NumeroCours == c) rc->Supprimer(r);
          b.B()->XiCours()->Supprimer(c);
        });
        break;
      }
      case 4: {
        const uint32_t c = Parmi(LCours);
        CommeLeService(c, [&] {
          const TypeGenreRessourceEtNumero r = RessourceAuHasard();
          b.Ressource(c, r.Genre, r.Numero, SemainesAuHasard());
        });
        break;
      }
      case 5: {
        const std::vector<uint32_t> LRelations = rc->GetNumerosArticles();
        // Leaves the step without an edit; the caches are compared all the same.
        if (LRelations.empty()) break;
        const uint32_t r = Parmi(LRelations);
        // A copy, so the course's number remains known after the relation is deleted.
        TypeRelationCoursRessource x = rc->Article(r);
        CommeLeService(x.NumeroCours, [&] {
          if (Tirer(2)) {
            rc->Supprimer(r);
            // Leaves the lambda only: CommeLeService goes on and puts the course back without this
            // resource.
            return;
          }
          x.DomaineRelation = SemainesAuHasard();
          rc->Modifier(r, x);
        });
        break;
      }
      case 6: {
        TXiRelationClasseMatiere* cm = b.B()->XiRelationClasseMatiere();
        // No step deletes a class-subject relation, so the list still holds those made at
        // construction.
        const uint32_t n = Parmi(cm->GetNumerosArticles());
        TypeRelationClasseMatiere x = cm->Article(n);
        x.Poids = 1 + int32_t(Tirer(4));
        cm->Modifier(n, x);
        break;
      }
      default: {
        TXiRelationRessourceEleve* re = b.B()->XiRelationRessourceEleve();
        const std::vector<uint32_t> LAppartenances = re->GetNumerosArticles();
        // Half of the time removes a membership when there is one, which can undo the link between
        // two parts; otherwise tries to add one.
        if (!LAppartenances.empty() && Tirer(2)) {
          re->Supprimer(Parmi(LAppartenances));
          break;
        }
        TypeRelationRessourceEleve x;
        re->ValeursParDefaut(x);
        x.GenreRessource = TypeGenreRessource::PartieDivision;
        x.NumeroRessource = Parmi(Parties);
        x.NumeroEleve = Parmi(Eleves);
        // A pupil already in the part is not added twice. The kind of resource is not compared
        // because the rows made here all concern parts of a class.
        for (uint32_t n : LAppartenances)
          if (re->Article(n).NumeroRessource == x.NumeroRessource &&
              re->Article(n).NumeroEleve == x.NumeroEleve)
            return;
        FRefs.Creer(re, x);
      }
    }
  }

  // Empty when every cache answers as one built fresh; else the first
  // difference.
  std::string Ecart() {
    TBaseXiSco* B = b.B();
    // Built at each call from the tables as they stand, open transactions included, and given
    // nothing of the edits that led there.
    TPossede<TRequetesCacheOccupation> LOccupation(CreerNonCompte<TRequetesCacheOccupation>(
        B->ParametresGrille(), B->XiClasse(), B->XiPartieDeClasse(), B->XiCours(),
        B->XiRelationCoursRessource()));
    std::vector<TypeGenreRessourceEtNumero> LClasses;
    for (uint32_t k : Classes)
      LClasses.push_back(CreerGenreRessourceEtNumero(TypeGenreRessource::Classe, k));
    for (uint32_t p : Parties)
      LClasses.push_back(CreerGenreRessourceEtNumero(TypeGenreRessource::PartieDivision, p));
    // Twelve places for two classes and four parts, 72 comparisons over the whole of the weeks 1
    // to 4.
    for (uint32_t p = 0; p < 12; ++p)
      for (const auto& r : LClasses)
        if (!(B->RequetesCacheOccupation()->OccupationRessourceAPlace(p, r, W) ==
              LOccupation->OccupationRessourceAPlace(p, r, W)))
          return "occupation à la place " + std::to_string(p);

    // Declared before the cache that keeps its address: locals are destroyed in reverse order, so
    // the sources outlive it.
    TSourcesOccupationRessource LSources(B->ParametresGrille(), B->XiCours(),
                                         B->RequetesRessource(), B->RequetesCoursDeRessource(),
                                         B->RequetesAbsenceRessource());
    TPossede<TRequetesCacheRessourceOccupation> LRessources(
        CreerNonCompte<TRequetesCacheRessourceOccupation>(
            TRequetesCacheRessourceOccupation::TypeTablesRessources{
                B->XiProfesseur(), B->XiGroupe(), B->XiClasse(), B->XiPartieDeClasse(),
                B->XiSalle()},
            B->XiCours(), B->XiRelationCoursRessource(), &LSources));
    // The six classes and parts, the room and the two professors: nine resources.
    std::vector<TypeGenreRessourceEtNumero> LToutes = LClasses;
    LToutes.push_back(CreerGenreRessourceEtNumero(TypeGenreRessource::Salle, Salle));
    for (uint32_t p : Professeurs)
      LToutes.push_back(CreerGenreRessourceEtNumero(TypeGenreRessource::Professeur, p));
    for (const auto& r : LToutes) {
      // a receives the answer of the base's cache, n that of the new one. Asking the base's cache
      // also fills the entries that the last step dropped, so the next step again has something to
      // invalidate.
      TypeDuree a, n;
      B->RequetesCacheRessourceOccupation()->OccupationRessource(r.Genre, r.Numero, a, Annee());
      LRessources->OccupationRessource(r.Genre, r.Numero, n, Annee());
      if (!(a == n))
        return "occupation de la ressource " + std::to_string(int(r.Genre)) + "/" +
               std::to_string(r.Numero);
      // The placed durations are kept for classes and their parts only.
      if (r.Genre != TypeGenreRessource::Classe && r.Genre != TypeGenreRessource::PartieDivision)
        continue;
      for (int32_t s = 1; s <= 4; ++s)
        if (B->RequetesCacheRessourceOccupation()->DureePlaceeRessource(r.Genre, r.Numero, s) !=
            LRessources->DureePlaceeRessource(r.Genre, r.Numero, s))
          return "durée placée de la ressource " + std::to_string(r.Numero);
    }

    // The linked parts are asked of a new cache over the same pupil queries, with the same default
    // date on both sides, for the sixteen ordered pairs, a part with itself included.
    TCachePartiesLiees LLiees(B->RequetesEleve());
    const TypeDateEffet d{};
    for (uint32_t p : Parties)
      for (uint32_t q : Parties)
        if (B->RequetesEleve()->SontPartiesLiees(d, p, q) != LLiees.SontPartiesLiees(d, p, q))
          return "parties liées " + std::to_string(p) + " " + std::to_string(q);

    return {};
  }

  // Declared first, so the base exists before the lists and the generator, and is destroyed after
  // them.
  TBaseCachesEssai b;
  const TypeDomaine W = Semaines({1, 2, 3, 4});
  std::vector<uint32_t> Classes, Parties, Professeurs, Matieres, Eleves;
  uint32_t Salle = 0;
  uint32_t Dernier = 0;

 private:
  std::mt19937 FAlea;
  TReferencesRequisesEssai FRefs;
};

TEST_F(CachesCalculSco, EditionsAleatoiresDansDesTransactionsImbriquees) {
  std::unique_ptr<TEditionsAleatoires> LX;
  try {
    // Built inside a try and held by a pointer: an exception of the construction becomes a
    // readable failure, and the object remains usable after the block.
    LX = std::make_unique<TEditionsAleatoires>(CheminU("aleatoire.kiv"), 20261217);
  } catch (const Exception& e) {
    FAIL() << "construction " << VersUtf8(e.Message());
  }
  TEditionsAleatoires& x = *LX;
  // Used as a stack: the last element is the innermost level, and it alone is committed or rolled
  // back.
  std::vector<IPtr<ITransactionBase>> LNiveaux;
  for (int i = 0; i < 3000; ++i) {
    const uint32_t LChoix = x.Tirer(10);
    // One draw in ten opens a level, up to three deep, and one in ten closes the innermost. A draw
    // that cannot be honoured, such as a closing with no level open, becomes an edit like the
    // other eight.
    if (LChoix == 0 && LNiveaux.size() < 3) {
      LNiveaux.push_back(x.b.B()->DebuterTransaction(0));
    } else if (LChoix == 1 && !LNiveaux.empty()) {
      if (x.Tirer(2))
        LNiveaux.back()->Commit();
      else
        LNiveaux.back()->Rollback();
      // The level is dropped from the stack only once it has been ended explicitly.
      LNiveaux.pop_back();
    } else {
      try {
        x.Etape();
      } catch (const Exception& e) {
        FAIL() << "étape " << i << " cas " << x.Dernier << " : " << VersUtf8(e.Message());
      }
    }
    // Also done after a level is opened, committed or rolled back, so a cache left behind by a
    // rollback is caught at that very turn. The assertion stops at the first gap, before later
    // edits can cover it.
    const std::string e = x.Ecart();
    ASSERT_TRUE(e.empty()) << "étape " << i << " (" << LNiveaux.size() << " niveaux, cas "
                           << x.Dernier << ") : " << e;
  }
  // From the innermost level outwards. The base returns to what was last committed outside any
  // transaction, and a last comparison checks the caches in that state.
  while (!LNiveaux.empty()) {
    LNiveaux.back()->Rollback();
    LNiveaux.pop_back();
  }
  EXPECT_EQ(x.Ecart(), "");
}

}  // namespace essai_caches_calcul_sco
}  // namespace tessaron
