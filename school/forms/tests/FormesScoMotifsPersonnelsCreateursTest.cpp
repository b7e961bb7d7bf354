// The initial records of dossier subjects, observations and staff.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "database/DictionnaireConvertisseurs.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/forms/life/FormesScoMotifsPersonnels.h"
#include "school/forms/people/FormesScoPersonnels.h"
#include "school/forms/tests/FormesScoEssai.h"
#include "school/forms/tests/FormesScoGroupesEssai.h"
#include "school/interfaces/life/ServiceSco_ObjetDossier.h"
#include "school/interfaces/life/ServiceSco_PassageInfirmerie.h"
#include "school/interfaces/life/ServiceSco_RelationActeMedicalPassageInfirmerie.h"
#include "school/interfaces/life/ServiceSco_RelationSymptomeMedicalPassageInfirmerie.h"
#include "school/interfaces/people/ServiceSco_Personnel.h"

namespace tessaron {
namespace createurs_motifs_personnels {
using namespace essai;

// The services of the tests: each call noted, a call to the label Echec
// raises.
class TServicesCreateursEssai
    : public TObjetInterfacable,
      public TNonApplicable_IServiceObjetDossier,
      public TNonApplicable_IServicePersonnel,
      public TNonApplicable_IServicePassageInfirmerie,
      public TNonApplicable_IServiceRelationActeMedicalPassageInfirmerie,
      public TNonApplicable_IServiceRelationSymptomeMedicalPassageInfirmerie {
 public:
  // One object answers for five services. The overrides below are the calls these tests follow;
  // the remaining methods come from the TNonApplicable_ bases.
  TS_CLASSE(TServicesCreateursEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceObjetDossier, IServicePersonnel, IServicePassageInfirmerie,
                IServiceRelationActeMedicalPassageInfirmerie,
                IServiceRelationSymptomeMedicalPassageInfirmerie)
  explicit TServicesCreateursEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  // The call is noted before the article is made, so a refused creation leaves its text in Appels
  // but nothing in the table. The record is copied first: whatever CreerArticle does to its
  // argument, the caller's o stays as it was given.
  void Creer(TypeObjetDossier& o, uint32_t& n) override {
    Noter("Creer " + VersUtf8(o.Libelle), o.Libelle);
    TypeObjetDossier r = o;
    n = B->XiObjetDossier()->CreerArticle(r);
  }
  // As in Creer, the note comes first and may raise, in which case the stored article is
  // unchanged.
  void Modifier(uint32_t n, TypeObjetDossier& r) override {
    Noter("Modifier " + VersUtf8(r.Libelle), r.Libelle);
    TypeObjetDossier c = r;
    B->XiObjetDossier()->Modifier(n, c);
  }
  using TNonApplicable_IServiceObjetDossier::Supprimer;
  // Only the name and first name come in here; the other fields take the defaults. The predefined
  // origin a member ends up with is therefore not set by this call but put on the record
  // afterwards.
  IPtr<IResultat> Creer(const UString& ANom, const UString& APrenom, uint32_t& n) override {
    Noter("Personnel " + VersUtf8(ANom), ANom);
    TypePersonnel r;
    B->XiPersonnel()->ValeursParDefaut(r);
    r.Nom = ANom;
    r.Prenom = APrenom;
    n = Refs.Creer(B->XiPersonnel(), r);
    return nullptr;
  }
  // The caller gives only numbers, so the member is read first to have a name for the note.
  // ASSERT_TRUE leaves this method alone when the read fails: the test is marked as failed, but
  // the caller carries on.
  void ModifierFonction(uint32_t n, uint32_t f) override {
    TypePersonnel r;
    ASSERT_TRUE(B->XiPersonnel()->Lire(n, r));
    Noter("Fonction " + VersUtf8(r.Nom), r.Nom);
    r.NumeroFonction = f;
    B->XiPersonnel()->Modifier(n, r);
  }

  // The visit methods from here on only leave a note and write to no table. The tests compare the
  // text, which holds the visit number first and the linked number second, for example "Issue 2
  // 5".
  void ModifierIssueIntervention(uint32_t p, uint32_t i) override {
    Noter("Issue " + std::to_string(p) + " " + std::to_string(i), u"");
  }
  void ModifierTypeIntervention(uint32_t p, uint32_t t) override {
    Noter("Type " + std::to_string(p) + " " + std::to_string(t), u"");
  }
  // The number of the new link, the last parameter, is left untouched, so a caller gets no usable
  // value from it.
  void CreerActeMedicalPassageInfirmerie(uint32_t p, uint32_t a, uint32_t&) override {
    Noter("Acte " + std::to_string(p) + " " + std::to_string(a), u"");
  }
  void CreerSymptomeMedicalPassageInfirmerie(uint32_t p, uint32_t a, uint32_t&) override {
    Noter("Symptome " + std::to_string(p) + " " + std::to_string(a), u"");
  }

  // Not owned. The base has to live longer than this object, which the member order of the fixture
  // ensures.
  TBaseXiSco* B;
  TReferencesRequisesEssai Refs;
  // Texts of the calls in the order they came, refused ones included. Tests clear it before a
  // second pass to see that pass alone.
  std::vector<std::string> Appels;
  // Label whose calls are refused, whichever method carries it; empty, nothing is refused by
  // label.
  UString Echec;

 private:
  // The text is stored before the exception is raised, so tests can see that a refused call was
  // attempted. Echec compares the label only: "Insulte" would stop both "Creer Insulte" and
  // "Modifier Insulte". EchecAppel compares the whole text and so picks out one call on one visit.
  void Noter(const std::string& AAppel, const UString& ALibelle) {
    Appels.push_back(AAppel);
    if ((!Echec.empty() && ALibelle == Echec) || AAppel == EchecAppel)
      throw EInvalidOperation(u"refusé");
  }

 public:
  // Full text of the one call to refuse, numbers included. It starts empty and then matches
  // nothing, since each noted text begins with a word.
  std::string EchecAppel;
};

// Carries the service for one interface identifier. Invoquer does nothing, so no call is
// serialised; the tests depend on the service set on the proxy being called directly.
class TProxyCreateursEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyCreateursEssai, TProxyServiceInvocable)
  explicit TProxyCreateursEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

class CreateursMotifsPersonnels : public ::testing::Test {
 protected:
  CreateursMotifsPersonnels() {
    // Each of the five identifiers gets its own proxy, but all of them hold the same object S, so
    // the calls to different services land in one list and their relative order can be checked.
    for (const TGUID& g :
         {IServiceObjetDossier::IID, IServicePersonnel::IID, IServicePassageInfirmerie::IID,
          IServiceRelationActeMedicalPassageInfirmerie::IID,
          IServiceRelationSymptomeMedicalPassageInfirmerie::IID}) {
      IPtr<IProxyServiceInvocable> p = Nouveau<TProxyCreateursEssai>(g);
      // S implements several interfaces; naming one of them settles which base is used to reach
      // IInterface.
      p->SetService(IPtr<IInterface>(static_cast<IServiceObjetDossier*>(S.get())));
      Proxies.AjouterProxy(p);
    }
    // The base receives the address of the fixture's list, not a list of its own, which is why the
    // destructor has to take it back.
    TSetupBaseXi::SetListeProxies(b.Xi(), &Proxies);
    b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  }
  // Members go in reverse order, Proxies first and b last. Without this reset the base would still
  // hold the address of a list already destroyed while it is itself being torn down.
  ~CreateursMotifsPersonnels() override { TSetupBaseXi::SetListeProxies(b.Xi(), nullptr); }

  // Static because it feeds the initialiser of b, which runs while the fixture is still being
  // built; it must not touch any other member.
  static TListeDeclarationsTables Declarations() {
    TListeDeclarationsTables l;
    AjouterDeclarationsMotifsPersonnels(l);
    return l;
  }
  // Reads the table by rank, from 1 to NbArticles inclusive. An article that cannot be read is
  // skipped, so the size of the result counts readable articles, and the order is that of the
  // ranks, which need not be that of creation.
  template <class T>
  static std::vector<T> Articles(TXiClientServeur<T>* t) {
    std::vector<T> v;
    T r;
    for (int32_t i = 1; i <= t->NbArticles(); ++i)
      if (t->Lire(t->NumeroDeRang(i), r)) v.push_back(r);
    return v;
  }
  // The result points into v: it is valid only while that vector lives and is not changed, so
  // callers keep the vector in a local variable. Null when nothing matches.
  template <class T, class F>
  static const T* Trouver(const std::vector<T>& v, F ACondition) {
    auto i = std::find_if(v.begin(), v.end(), ACondition);
    return i == v.end() ? nullptr : &*i;
  }
  // Writes straight to the table and not through the service, so preparing a test adds nothing to
  // Appels.
  uint32_t CreerObjet(TypeOrigineCreationObjetDossier o, TypeGenreCategorieDossier c,
                      const char16_t* l) {
    TypeObjetDossier r;
    b.Xi()->XiObjetDossier()->ValeursParDefaut(r);
    r.OrigineCreation = o;
    r.GenreCategorieDossier = c;
    r.Libelle = l;
    return b.Xi()->XiObjetDossier()->CreerArticle(r);
  }

  // The order of these three members matters: S is built from b.Xi(), so b must come first, and it
  // is then destroyed last, after S and the proxies that refer to it.
  TBaseFormesScoEssai b{Declarations()};
  IPtr<TServicesCreateursEssai> S = Nouveau<TServicesCreateursEssai>(b.Xi());
  TListeProxiesServicesInvocables Proxies;
};

// --- OBJETDOSSIER.

TEST_F(CreateursMotifsPersonnels, UneTableVideRecoitLesVingtDeuxObjets) {
  // The second argument is the look-up only mode; false allows creation and change.
  b.Xi()->TraiterArticlesInitiaux(&TXiObjetDossier::ClasseStatique(), false);
  const auto v = Articles(b.Xi()->XiObjetDossier());
  ASSERT_EQ(v.size(), 22u);
  // Sorted, the origins must read 1, 2, 3 up to 22. That one comparison rules out a missing
  // origin, a duplicate and a value outside the range.
  std::vector<int> LOrigines;
  for (const auto& r : v) LOrigines.push_back(r.OrigineCreation);
  std::sort(LOrigines.begin(), LOrigines.end());
  for (int i = 0; i < 22; ++i) EXPECT_EQ(LOrigines[static_cast<size_t>(i)], i + 1);
  // Ten of the twenty-two subjects, checked field by field. The obligatory flag cannot be worked
  // out from the category: three behaviour subjects have it and Incivisme, of the same category,
  // does not. Their colours differ within the category too.
  struct TAttendu {
    TypeOrigineCreationObjetDossier Origine;
    TypeGenreCategorieDossier Categorie;
    const char16_t* Libelle;
    bool Obligatoire;
    TColor Couleur;
  } LAttendus[] = {
      {OCOD_Pre_Stage_EnvoieCourrier, CD_Stage, u"Envoi courrier", false, 8421376},
      {OCOD_Pre_Absenteisme_SignalementAcademique, CD_Absenteisme, u"Signalement académique", false,
       8388736},
      {OCOD_Expl_Social_Divorce, CD_Social, u"Divorce/Séparation", false, 16777215},
      {OCOD_Expl_Sante_Maladie, CD_Sante, u"Longue maladie", false, 16777215},
      {OCOD_Expl_Comportement_ViolencePhysique, CD_Comportement, u"Violence physique", true, 255},
      {OCOD_Expl_Comportement_Insulte, CD_Comportement, u"Insulte", true, 16711680},
      {OCOD_Expl_Comportement_Degradation, CD_Comportement, u"Dégradation", true, 65535},
      {OCOD_Expl_Comportement_Incivisme, CD_Comportement, u"Incivisme", false, 32768},
      {OCOD_Expl_Stage_AppelTel, CD_Stage, u"Appel téléphonique", false, 8421376},
      {OCOD_Expl_AbsencesNonJustifieesMultiples, CD_Absenteisme,
       u"Absences non justifiées multiples", false, 8388736},
  };
  for (const TAttendu& a : LAttendus) {
    SCOPED_TRACE(VersUtf8(a.Libelle));
    const TypeObjetDossier* r =
        Trouver(v, [&](const TypeObjetDossier& x) { return x.OrigineCreation == a.Origine; });
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GenreCategorieDossier, a.Categorie);
    EXPECT_EQ(r->Libelle, a.Libelle);
    EXPECT_EQ(r->DossierObligatoire, a.Obligatoire);
    EXPECT_EQ(r->Couleur, a.Couleur);
    EXPECT_FALSE(r->PublicationWeb);
  }
  // The three subjects of every base come first.
  EXPECT_EQ(S->Appels[0], "Creer Envoi courrier");
  // Entries 0 to 2 are the subjects given to every base; entry 3 is the first of those made only
  // because the table was empty.
  EXPECT_EQ(S->Appels[3], "Creer Accident d'un parent");
  const uint32_t LCourrier = b.Xi()->XiObjetDossier()->ObjetEnvoiCourrier();
  TypeObjetDossier c;
  ASSERT_TRUE(b.Xi()->XiObjetDossier()->Lire(LCourrier, c));
  EXPECT_EQ(c.Libelle, u"Envoi courrier");
  // The list is emptied so that it shows the second pass alone, which must neither create nor
  // modify.
  S->Appels.clear();
  b.Xi()->TraiterArticlesInitiaux(&TXiObjetDossier::ClasseStatique(), false);
  EXPECT_TRUE(S->Appels.empty());
}

TEST_F(CreateursMotifsPersonnels, UnObjetRenommeGardeSonLibelleEtResteLObjetDuCourrier) {
  // The predefined origin with a label of the user's own: the subject can only be recognised by
  // its origin here, as no article bears the predefined label.
  const uint32_t n = CreerObjet(OCOD_Pre_Stage_EnvoieCourrier, CD_Stage, u"Courrier postal");
  for (bool LRechercheSeule : {true, false}) {
    SCOPED_TRACE(LRechercheSeule);
    // Put back to 0 before each pass, so that the pass has to find the subject itself. Otherwise
    // the second round would succeed on the number left by the first.
    b.Xi()->XiObjetDossier()->SetObjetEnvoiCourrier(0);
    b.Xi()->TraiterArticlesInitiaux(&TXiObjetDossier::ClasseStatique(), LRechercheSeule);
    EXPECT_EQ(b.Xi()->XiObjetDossier()->ObjetEnvoiCourrier(), n);
    TypeObjetDossier r;
    ASSERT_TRUE(b.Xi()->XiObjetDossier()->Lire(n, r));
    EXPECT_EQ(r.Libelle, u"Courrier postal");
  }
  // The pass that may create is free to add other subjects, so only the two texts about this one
  // are counted instead of requiring an empty list.
  EXPECT_EQ(std::count(S->Appels.begin(), S->Appels.end(), "Creer Envoi courrier"), 0);
  EXPECT_EQ(std::count(S->Appels.begin(), S->Appels.end(), "Modifier Envoi courrier"), 0);
}

// A user subject of the same category and label is found; it is changed
// through the service (its origin kept) only when creation is allowed. The
// table held an article: the nineteen others are not made.
TEST_F(CreateursMotifsPersonnels, UnObjetUtilisateurDeMemeLibelleEstRetrouve) {
  const uint32_t n = CreerObjet(OCOD_Utilisateur, CD_Stage, u"Envoi courrier");
  b.Xi()->TraiterArticlesInitiaux(&TXiObjetDossier::ClasseStatique(), true);
  EXPECT_TRUE(S->Appels.empty());
  // Looking up is enough to set the number of the letter subject; no service call is needed for
  // that.
  EXPECT_EQ(b.Xi()->XiObjetDossier()->ObjetEnvoiCourrier(), n);
  b.Xi()->TraiterArticlesInitiaux(&TXiObjetDossier::ClasseStatique(), false);
  EXPECT_EQ(S->Appels,
            (std::vector<std::string>{"Modifier Envoi courrier", "Creer Alerte de la famille",
                                      "Creer Signalement académique"}));
  TypeObjetDossier r;
  ASSERT_TRUE(b.Xi()->XiObjetDossier()->Lire(n, r));
  EXPECT_EQ(r.OrigineCreation, OCOD_Utilisateur);
  // The user's article, changed in place, plus the two created: three in all.
  EXPECT_EQ(Articles(b.Xi()->XiObjetDossier()).size(), 3u);
}

// The refusal is raised as an exception. It has to be caught around each single creation: caught
// further out, the later subjects would be missing, and not caught at all it would end the test.
TEST_F(CreateursMotifsPersonnels, UneCreationRefuseeNArretePasLesSuivantes) {
  S->Echec = u"Insulte";
  b.Xi()->TraiterArticlesInitiaux(&TXiObjetDossier::ClasseStatique(), false);
  const auto v = Articles(b.Xi()->XiObjetDossier());
  // Twenty-two less the refused one. Noter raises before the table is written, so no partial
  // article remains.
  EXPECT_EQ(v.size(), 21u);
  EXPECT_NE(Trouver(v, [](const TypeObjetDossier& x) { return x.Libelle == u"Dégradation"; }),
            nullptr);
}

// --- OBSERVATION.

TEST_F(CreateursMotifsPersonnels, ObservationsPredefiniesEtDUneTableVide) {
  // None of the five services of S concerns observations, so these articles are made without
  // passing through it and Appels plays no part in this test.
  TXiObservation* t = b.Xi()->XiObservation();
  // A look-up only creates nothing.
  b.Xi()->TraiterArticlesInitiaux(&TXiObservation::ClasseStatique(), true);
  EXPECT_EQ(t->NbArticles(), 0);
  EXPECT_TRUE(t->Predefinis().empty());
  b.Xi()->TraiterArticlesInitiaux(&TXiObservation::ClasseStatique(), false);
  const auto v = Articles(t);
  // Two predefined observations, found below by their origin, and three ordinary ones that an
  // empty table receives.
  ASSERT_EQ(v.size(), 5u);
  const TypeObservation* c = Trouver(
      v, [](const TypeObservation& x) { return x.OrigineCreation == OCO_Pre_DefautDeCarnet; });
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Libelle, u"Défauts de carnet");
  EXPECT_EQ(c->GenreObservation, OVS_DefautCarnet);
  const TypeObservation* p = Trouver(
      v, [](const TypeObservation& x) { return x.OrigineCreation == OCO_Pre_ObservationParents; });
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Libelle, u"Observations à l'attention des parents");
  EXPECT_EQ(p->GenreObservation, OVS_ObservationParent);
  // Only the two with a predefined origin are registered; the three ordinary ones are not.
  EXPECT_EQ(t->Predefinis().size(), 2u);
  // These carry the user origin, so the label is the only thing that tells them apart.
  for (const char16_t* l : {u"Leçon non apprise", u"Oubli de matériel", u"Travail non fait"}) {
    const TypeObservation* u = Trouver(v, [&](const TypeObservation& x) { return x.Libelle == l; });
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->OrigineCreation, OCO_Utilisateur);
    EXPECT_EQ(u->GenreObservation, OVS_Autres);
  }
  // A renamed predefined observation gets its text back, unless looking up only.
  TypeObservation r = *c;
  r.Libelle = u"Carnet";
  // The first registered number is taken to be that of the missing notebook observation. The write
  // below stores a copy of that record under it, so if the order of registration changed, the
  // wrong article would be overwritten.
  const uint32_t n = t->Predefinis()[0];
  t->Modifier(n, r);
  // Emptied so that the look-up pass has to fill it again; its size of two afterwards then proves
  // that both were found, one of them under a changed label.
  t->ViderPredefinis();
  b.Xi()->TraiterArticlesInitiaux(&TXiObservation::ClasseStatique(), true);
  ASSERT_TRUE(t->Lire(n, r));
  EXPECT_EQ(r.Libelle, u"Carnet");
  EXPECT_EQ(t->Predefinis().size(), 2u);
  b.Xi()->TraiterArticlesInitiaux(&TXiObservation::ClasseStatique(), false);
  ASSERT_TRUE(t->Lire(n, r));
  EXPECT_EQ(r.Libelle, u"Défauts de carnet");
  // Still five: the text was put back in the existing article and no second one was created.
  EXPECT_EQ(t->NbArticles(), 5);
}

// --- PERSONNEL.

TEST_F(CreateursMotifsPersonnels, CinqMembresDansUneTableVide) {
  // Only two functions exist in this base. The head of the school is matched with "Proviseur", a
  // function whose name differs from the member's own, while the CPE finds one of the same name.
  TypeFonctionPersonnel f;
  b.Xi()->XiFonctionPersonnel()->ValeursParDefaut(f);
  f.Nom = u"Proviseur";
  const uint32_t LProviseur = b.Xi()->XiFonctionPersonnel()->CreerArticle(f);
  f.Nom = u"CPE";
  const uint32_t LCPE = b.Xi()->XiFonctionPersonnel()->CreerArticle(f);
  b.Xi()->TraiterArticlesInitiaux(&TXiPersonnel::ClasseStatique(), false);
  const auto v = Articles(b.Xi()->XiPersonnel());
  ASSERT_EQ(v.size(), 5u);
  struct TAttendu {
    TypeOrigineCreationPersonnel Origine;
    const char16_t* Nom;
    uint32_t Fonction;
  } LAttendus[] = {
      {OCPe_Expl_ChefDEtab, u"Chef d'établissement", LProviseur},
      {OCPe_Expl_CPE, u"CPE", LCPE},
      {OCPe_Expl_AssSociale, u"Ass. sociale", 0},  // no such function in the table
      {OCPe_Expl_Surveillant, u"Surveillant", 0},
      {OCPe_Expl_ConseilDiscipline, u"Conseil de discipline", 0},
  };
  for (const TAttendu& a : LAttendus) {
    SCOPED_TRACE(VersUtf8(a.Nom));
    const TypePersonnel* p =
        Trouver(v, [&](const TypePersonnel& x) { return x.OrigineCreation == a.Origine; });
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Nom, a.Nom);
    EXPECT_TRUE(p->Prenom.empty());
    // A function that is not in the table leaves 0; the member is created all the same.
    EXPECT_EQ(p->NumeroFonction, a.Fonction);
  }
}

// A single article is enough to stop the five from being created. It is stored through Refs and
// not through the service, so an empty Appels shows that the pass made no call at all.
TEST_F(CreateursMotifsPersonnels, UneTableDePersonnelNonVideNeRecoitAucunMembre) {
  TypePersonnel r;
  b.Xi()->XiPersonnel()->ValeursParDefaut(r);
  r.Nom = u"Durand";
  S->Refs.Creer(b.Xi()->XiPersonnel(), r);
  b.Xi()->TraiterArticlesInitiaux(&TXiPersonnel::ClasseStatique(), false);
  EXPECT_EQ(b.Xi()->XiPersonnel()->NbArticles(), 1);
  EXPECT_TRUE(S->Appels.empty());
}

// A member of the same name and an empty first name takes the origin
// (another first name is another person); a refusal stops that member only.
TEST_F(CreateursMotifsPersonnels, UnMembreTrouveParSonNomPrendSonOrigine) {
  // Two members are prepared from the same record: "CPE" with no first name, which can be taken
  // over, and "Ass. sociale" with the first name Claire, which must not be.
  TypePersonnel r;
  b.Xi()->XiPersonnel()->ValeursParDefaut(r);
  r.Nom = u"CPE";
  const uint32_t LCPE = S->Refs.Creer(b.Xi()->XiPersonnel(), r);
  r.Nom = u"Ass. sociale";
  r.Prenom = u"Claire";
  const uint32_t LClaire = S->Refs.Creer(b.Xi()->XiPersonnel(), r);
  S->Echec = u"Surveillant";
  // The creator run as on a table that was empty before this read.
  IPtr<IGestionnaireArticlesInitiaux> g = DeclarationPersonnel().Createur(b.Xi());
  // Called directly because the table already holds two members, and TraiterArticlesInitiaux adds
  // none to a table that is not empty.
  g->CompleterTableVide(0);
  // "Personnel CPE" is absent since that member was found. "Personnel Surveillant" is present
  // although refused, as the note precedes the exception. No "Fonction" text appears: this test
  // stores no function to give.
  EXPECT_EQ(S->Appels,
            (std::vector<std::string>{"Personnel Chef d'établissement", "Personnel Ass. sociale",
                                      "Personnel Surveillant", "Personnel Conseil de discipline"}));
  // The origin was written without any call being noted, as the list above shows.
  ASSERT_TRUE(b.Xi()->XiPersonnel()->Lire(LCPE, r));
  EXPECT_EQ(r.OrigineCreation, OCPe_Expl_CPE);
  ASSERT_TRUE(b.Xi()->XiPersonnel()->Lire(LClaire, r));
  EXPECT_EQ(r.OrigineCreation, OCPe_Utilisateur);
  const auto v = Articles(b.Xi()->XiPersonnel());
  EXPECT_EQ(v.size(), 5u);  // the two, and three of the five
  EXPECT_EQ(
      Trouver(v, [](const TypePersonnel& x) { return x.OrigineCreation == OCPe_Expl_Surveillant; }),
      nullptr);
  EXPECT_NE(Trouver(v,
                    [](const TypePersonnel& x) {
                      return x.OrigineCreation == OCPe_Expl_ConseilDiscipline;
                    }),
            nullptr);
}

// --- Infirmary visits of older files.

class PassagesAnciens : public CreateursMotifsPersonnels {
 protected:
  // One visit per pupil and departure: each its own departure.
  uint32_t Passage() {
    TypePassageInfirmerie r;
    b.Xi()->XiPassageInfirmerie()->ValeursParDefaut(r);
    // Counted from the number of visits already stored: 46000 for the first, 46001 for the second,
    // 46002 for the third.
    r.HeureDepart = 46000 + b.Xi()->XiPassageInfirmerie()->NbArticles();
    return S->Refs.Creer(b.Xi()->XiPassageInfirmerie(), r);
  }
  // File records refer to articles by Ident, whereas the services take article numbers. This gives
  // the Ident for a number, or 0 when the article cannot be read.
  template <class T>
  static uint32_t IdentDe(TXiClientServeur<T>* t, uint32_t n) {
    T r;
    return t->Lire(n, r) ? r.Ident : 0;
  }
};

// The act and symptom numbers of the record handed over are linked to the
// visit once created; a number naming nothing is reported and not linked.
TEST_F(PassagesAnciens, ActeEtSymptomeLiesAuPassageCree) {
  TypeActeMedical a;
  b.Xi()->XiActeMedical()->ValeursParDefaut(a);
  a.Libelle = u"Pansement";
  const uint32_t LActe = b.Xi()->XiActeMedical()->CreerArticle(a);
  // Both values are needed: the Ident goes into the file record, and the article number is what
  // the service must receive after the translation.
  const uint32_t LIdentActe = IdentDe(b.Xi()->XiActeMedical(), LActe);
  ASSERT_NE(LIdentActe, 0u);
  const uint32_t LPassage = Passage();

  // The form depends on the version, so the table is asked for only after this call. Version 21
  // gives the form that still stores one act and one symptom in the visit.
  b.Instancier(TypeVersion{21, 0, 0, 0}, PCV_NEBRIX);
  auto* f = dynamic_cast<TNetPassageInfirmerieQRVAvant22_0_0*>(
      b.Net->GetNetTableParNom(u"PASSAGEINFIRMERIE"));
  ASSERT_NE(f, nullptr);
  TActionPLACreationRelationsPassageInfirmerie LAction(b.Xi());
  f->SetActionRelations(&LAction);
  // Each case gives the Idents of the file, the calls expected and whether an error is reported.
  // Zero means no link and is no error; an Ident that matches nothing is an error and leads to no
  // call.
  struct TCas {
    uint32_t Acte, Symptome;
    std::vector<std::string> Appels;
    bool Erreur;
  } LCas[] = {
      {LIdentActe, 0, {"Acte " + std::to_string(LPassage) + " " + std::to_string(LActe)}, false},
      {LIdentActe + 1000, 0, {}, true},  // no such act
      {0, 0, {}, false},
      {0, 777, {}, true},  // no such symptom
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Acte);
    S->Appels.clear();
    LAction.Init();
    TypeNetPassageInfirmerieQRVAvant22_0_0 s;
    s.IdentActeMedical = c.Acte;
    s.IdentSymptomeMedical = c.Symptome;
    TypePassageInfirmerie m;
    IPtr<IErreur> e;
    // Two steps: the read hands the act and symptom Idents to LAction, and DoExecuter later makes
    // the links for the visit number it is given. Their errors are kept apart in e and ea.
    f->ConvertirLecture(&s, &m, e, 0);
    IPtr<IErreur> ea;
    LAction.DoExecuter(LPassage, ea);
    EXPECT_EQ(S->Appels, c.Appels);
    EXPECT_EQ(static_cast<bool>(ea), c.Erreur);
  }
  // A refused link is swallowed.
  S->Appels.clear();
  // The very text of the act link, so that this call is noted and then raises. The exception must
  // stay inside DoExecuter, or the test would end here.
  S->EchecAppel = "Acte " + std::to_string(LPassage) + " " + std::to_string(LActe);
  LAction.Init();
  LAction.SetInfos(LIdentActe, 0);
  IPtr<IErreur> ea;
  LAction.DoExecuter(LPassage, ea);
  EXPECT_EQ(S->Appels.size(), 1u);
}

// The kinds and outcomes collected by visit are given through the service:
// the predefined outcome of that origin, none for another number, nothing
// for a visit that does not exist; a refusal does not stop the others.
TEST_F(PassagesAnciens, IssuesEtTypesDonnesApresLaLecture) {
  // Article numbers by origin, to build the expected calls without assuming how the table numbers
  // its articles.
  std::map<int, uint32_t> LIssues;
  for (TypeOrigineCreationIssueInterventionInfirmerie o :
       {OCIII_Pre_RetourEnClasse, OCIII_Pre_Hospitalisation, OCIII_Pre_RetourDomicile}) {
    TypeIssueInterventionInfirmerie r;
    b.Xi()->XiIssueInterventionInfirmerie()->ValeursParDefaut(r);
    r.OrigineCreation = o;
    r.Libelle = u"Suite " + UString(1, char16_t(u'0' + o));
    LIssues[o] = b.Xi()->XiIssueInterventionInfirmerie()->CreerArticle(r);
  }
  std::map<int, uint32_t> LTypes;
  for (TypeOrigineCreationTypeInterventionInfirmerie o :
       {OCTIII_Pre_Brev, OCTIII_Pre_Prolongee, OCTIII_Pre_Temporaire}) {
    TypeTypeInterventionInfirmerie r;
    b.Xi()->XiTypeInterventionInfirmerie()->ValeursParDefaut(r);
    r.OrigineCreation = o;
    r.Libelle = u"Type " + UString(1, char16_t(u'0' + o));
    LTypes[o] = b.Xi()->XiTypeInterventionInfirmerie()->CreerArticle(r);
  }
  // Each is complete before the next starts, so each sees one more visit in the table and gets its
  // own departure time.
  const uint32_t p1 = Passage(), p2 = Passage(), p3 = Passage();
  TXiPassageInfirmerie* t = b.Xi()->XiPassageInfirmerie();

  // Handed over by the forms of files below 22 and below 24, through the
  // dictionary of the read.
  TDictionnaireConvertisseurs d;
  // One converter serves both reads below. The forms find it in the dictionary by its key, and
  // what it collects from the version 21 form and from the version 23 form adds up.
  auto c = Nouveau<TConvertisseurInterventionInfirmerieNebrixAvant24>(b.Xi());
  d.AjouterConvertisseur(KConvertisseurInterventionInfirmerie, IPtr<IInterface>(c));
  b.Instancier(TypeVersion{21, 0, 0, 0}, PCV_NEBRIX);
  TNetXi* f21 = b.Net->GetNetTableParNom(u"PASSAGEINFIRMERIE");
  ASSERT_NE(dynamic_cast<TNetPassageInfirmerieQRVAvant22_0_0*>(f21), nullptr);
  f21->SetConvertisseurs(&d);
  TypeNetPassageInfirmerieQRVAvant22_0_0 s21;
  s21.Ident = IdentDe(t, p1);
  s21.TypeIntervention = 0x302;  // low byte: TII_Prolongee
  s21.IssueIntervention = 2;     // III_RetourClasse
  TypePassageInfirmerie m;
  IPtr<IErreur> e;
  f21->ConvertirLecture(&s21, &m, e, 0);
  // The form lets go of the local dictionary before another version is set up.
  f21->SetConvertisseurs(nullptr);
  b.Instancier(TypeVersion{23, 0, 0, 0}, PCV_NEBRIX);
  TNetXi* f23 = b.Net->GetNetTableParNom(u"PASSAGEINFIRMERIE");
  ASSERT_NE(dynamic_cast<TNetPassageInfirmerieQRVAvant24_0_0*>(f23), nullptr);
  f23->SetConvertisseurs(&d);
  TypeNetPassageInfirmerieQRVAvant24_0_0 s23;
  s23.Ident = IdentDe(t, p2);
  s23.IssueIntervention = 1;  // III_Hospitalisation
  s23.CommentaireConfidentiel = true;
  f23->ConvertirLecture(&s23, &m, e, 0);
  f23->SetConvertisseurs(nullptr);
  EXPECT_TRUE(m.CommentaireConfidentiel);
  // The kind comes second and the outcome third. Of 0x103 only the low byte counts, 3; the kind 9
  // matches no known one.
  c->Noter(IdentDe(t, p3), 9, 0x103);     // III_RetourDomicile
  c->Noter(IdentDe(t, p3) + 1000, 1, 1);  // no such visit
  // Three visits and the Ident that names none. The unknown one is collected like the others and
  // is dropped only by Convertir.
  ASSERT_EQ(c->Interventions().size(), 4u);
  EXPECT_EQ(c->Interventions().at(IdentDe(t, p1)).TypeIntervention, TII_Prolongee);

  // The outcome of the second visit is refused, so that the test can see what happens both to the
  // rest of that visit and to the third one.
  S->EchecAppel =
      "Issue " + std::to_string(p2) + " " + std::to_string(LIssues[OCIII_Pre_Hospitalisation]);
  IPtr<IErreur> ec;
  c->Convertir(ec);
  const auto Texte = [](uint32_t p, const char* k, uint32_t n) {
    return std::string(k) + " " + std::to_string(p) + " " + std::to_string(n);
  };
  // The call that fails leaves that visit's kind alone; kind 9 is none.
  EXPECT_EQ(S->Appels, (std::vector<std::string>{
                           Texte(p1, "Issue", LIssues[OCIII_Pre_RetourEnClasse]),
                           Texte(p1, "Type", LTypes[OCTIII_Pre_Prolongee]),
                           Texte(p2, "Issue", LIssues[OCIII_Pre_Hospitalisation]),
                           Texte(p3, "Issue", LIssues[OCIII_Pre_RetourDomicile]),
                           Texte(p3, "Type", 0),
                       }));
}

// The converter is registered once for files below 24, the post-read
// action given to the form below 22 only.
TEST_F(PassagesAnciens, ConvertisseurEtActionSelonLaVersion) {
  const TDeclarationTableStockee& LDeclaration = DeclarationPassageInfirmerie();
  ASSERT_TRUE(LDeclaration.Convertisseurs);
  ASSERT_TRUE(LDeclaration.ActionsPostLecture);
  // The limit is the major version 24: 23.9 still needs the converter, 24.0 no longer does.
  struct TCas {
    TypeVersion Version;
    bool Convertisseur;
  } LCas[] = {{{21, 0, 0, 0}, true}, {{23, 9, 0, 0}, true}, {{24, 0, 0, 0}, false}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Version.VersionMajeure());
    b.Instancier(c.Version, PCV_NEBRIX);
    TDictionnaireConvertisseurs d;
    LDeclaration.Convertisseurs(*b.Net, d);
    EXPECT_EQ(d.ContainsKey(KConvertisseurInterventionInfirmerie), c.Convertisseur);
    if (!c.Convertisseur) continue;
    // The second call must leave the first converter in place. A new one would lose the
    // interventions already collected, so the pointers are compared and not only the presence of
    // the key.
    IPtr<IInterface> LPremier = d.Get(KConvertisseurInterventionInfirmerie);
    LDeclaration.Convertisseurs(*b.Net, d);
    EXPECT_EQ(d.Get(KConvertisseurInterventionInfirmerie).get(), LPremier.get());
  }
}

}  // namespace createurs_motifs_personnels
}  // namespace tessaron
