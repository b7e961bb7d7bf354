// Stored forms of motives, punishment and sanction kinds, dossier subjects,
// observations, orientation wishes, infirmary visits and staff.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/forms/life/FormesScoMotifsPersonnels.h"
#include "school/forms/people/FormesScoPersonnels.h"
#include "school/forms/tests/FormesScoEssai.h"
#include "school/forms/tests/FormesScoGroupesEssai.h"
#include "school/interfaces/life/ServiceSco_MotifAbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_MotifRetard.h"
#include "school/interfaces/life/ServiceSco_NaturePunition.h"
#include "school/interfaces/life/ServiceSco_NatureSanction.h"

namespace tessaron {
namespace formes_motifs {
using namespace essai;
using enum TypeOrigineCreationNatureSanction;
using enum TypeOrigineCreationMotifRetard;

// The services of the tests: creations go to the tables, each call noted.
class TServicesEssai : public TObjetInterfacable,
                       public TNonApplicable_IServiceMotifAbsenceEleve,
                       public TNonApplicable_IServiceMotifRetard,
                       public TNonApplicable_IServiceNaturePunition,
                       public TNonApplicable_IServiceNatureSanction {
 public:
  TS_CLASSE(TServicesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceMotifAbsenceEleve, IServiceMotifRetard, IServiceNaturePunition,
                IServiceNatureSanction)
  explicit TServicesEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  using TNonApplicable_IServiceMotifAbsenceEleve::Creer;
  using TNonApplicable_IServiceMotifAbsenceEleve::SupprimerTableau;
  using TNonApplicable_IServiceMotifRetard::Creer;
  using TNonApplicable_IServiceMotifRetard::SupprimerTableau;
  using TNonApplicable_IServiceNaturePunition::Creer;
  using TNonApplicable_IServiceNaturePunition::CreerSurModele;
  using TNonApplicable_IServiceNaturePunition::SupprimerTableau;
  using TNonApplicable_IServiceNatureSanction::Creer;
  using TNonApplicable_IServiceNatureSanction::CreerSurModele;
  using TNonApplicable_IServiceNatureSanction::SupprimerTableau;
  // The only creation here that Echec refuses. The text is stored before the exception, so
  // attempts can be counted even when no article results.
  void CreerSurModele(TypeMotifAbsenceEleve& m, uint32_t& n) override {
    Appels.push_back("Absence " + VersUtf8(m.Libelle));
    if (Echec) throw EInvalidOperation(u"refusé");
    TypeMotifAbsenceEleve r = m;
    n = B->XiMotifAbsenceEleve()->CreerArticle(r);
  }
  // Never refused, whatever Echec holds.
  void CreerSurModele(TypeMotifRetard& m, uint32_t& n) override {
    Appels.push_back("Retard " + VersUtf8(m.Libelle));
    TypeMotifRetard r = m;
    n = B->XiMotifRetard()->CreerArticle(r);
  }
  // The service receives a label and a kind and nothing else, so the record starts from the
  // default values. The predefined origin is not among the parameters.
  void Creer(const UString& l, const TypeGenrePunition& g, uint32_t& n) override {
    Appels.push_back("Punition " + VersUtf8(l));
    TypeNaturePunition r;
    B->XiNaturePunition()->ValeursParDefaut(r);
    r.Libelle = l;
    r.GenrePunition = g;
    n = B->XiNaturePunition()->CreerArticle(r);
  }
  // Only the number of articles is noted; nothing is deleted. One override stands in for each base
  // that declares this same signature.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    Appels.push_back("SupprimerTableau " + std::to_string(l.size()));
    return nullptr;
  }
  // Works as the creation of a punishment kind does: defaults first, then the two values received.
  void Creer(const UString& l, const TypeGenreSanction& g, uint32_t& n) override {
    Appels.push_back("Sanction " + VersUtf8(l));
    TypeNatureSanction r;
    B->XiNatureSanction()->ValeursParDefaut(r);
    r.Libelle = l;
    r.GenreSanction = g;
    n = B->XiNatureSanction()->CreerArticle(r);
  }
  // Not owned; the fixture builds the base before this object and destroys it after.
  TBaseXiSco* B;
  std::vector<std::string> Appels;
  // When set, each creation of an absence motive raises.
  bool Echec = false;
};

class TProxyEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyEssai, TProxyServiceInvocable)
  explicit TProxyEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// The declarations of this group only.
TListeDeclarationsTables DeclarationsMotifsPersonnels() {
  // Other tables have no form in these tests, so a record that refers to one of them cannot be
  // checked through this list.
  TListeDeclarationsTables l;
  AjouterDeclarationsMotifsPersonnels(l);
  return l;
}

class FormesMotifs : public ::testing::Test {
 protected:
  FormesMotifs() {
    // Four identifiers, four proxies, one shared service object: the calls to all four services
    // end up in the same list.
    for (const TGUID& g : {IServiceMotifAbsenceEleve::IID, IServiceMotifRetard::IID,
                           IServiceNaturePunition::IID, IServiceNatureSanction::IID}) {
      IPtr<IProxyServiceInvocable> p = Nouveau<TProxyEssai>(g);
      // The interface named here serves only to reach IInterface from an object with several
      // bases; the pointer is the same for the four proxies.
      p->SetService(IPtr<IInterface>(static_cast<IServiceNaturePunition*>(Services.get())));
      Proxies.AjouterProxy(p);
    }
    TSetupBaseXi::SetListeProxies(b.Xi(), &Proxies);
    b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  }
  // The list is a member declared after b and is destroyed before it, so the base must drop its
  // address here.
  ~FormesMotifs() override { TSetupBaseXi::SetListeProxies(b.Xi(), nullptr); }

  // Ranks start at 1. Articles that cannot be read are left out, so a size check on the result
  // also checks that they can be read.
  template <class T>
  std::vector<T> Articles(TXiClientServeur<T>* t) {
    std::vector<T> v;
    T r;
    for (int32_t i = 1; i <= t->NbArticles(); ++i)
      if (t->Lire(t->NumeroDeRang(i), r)) v.push_back(r);
    return v;
  }
  // Reads the stored record s into m and returns it. As m is passed by value, a test can fill
  // fields beforehand and see which ones the form overwrites and which it leaves alone. The
  // pointer s has no type: it must point to the very record of the form f, or the wrong memory is
  // read.
  template <class T>
  static T Lu(TNetXi* f, const void* s, IPtr<IErreur>& e, T m = T()) {
    f->ConvertirLecture(s, &m, e, 0);
    return m;
  }

  // Built first because the service object takes its Xi, and therefore also the last to be
  // destroyed.
  TBaseFormesScoEssai b{DeclarationsMotifsPersonnels()};
  IPtr<TServicesEssai> Services = Nouveau<TServicesEssai>(b.Xi());
  TListeProxiesServicesInvocables Proxies;
};

// --- Versions and forms.

TEST_F(FormesMotifs, FormesSelonVersionEtProduit) {
  // Most rows sit close to a limit: a version 22.9 motive still uses the older form and 23.0 the
  // current one. The product counts as well, since each has its own version numbers: PERSONNEL
  // exists for PCV_MALVERO from 12 but not in 11, and version 16 of PCV_KIV shares a form with
  // version 21 of PCV_NEBRIX.
  struct TCas {
    const char16_t* Table;
    TypeVersion Version;
    TypeProduitCorvalis Produit;
    const char16_t* Forme;  // none: not stored
  } LCas[] = {
      {u"MOTIFABSENCEELEVE", {22, 9, 0, 0}, PCV_NEBRIX, u"TNetMotifAbsenceEleveScoAvant23_0_0"},
      {u"MOTIFABSENCEELEVE", {23, 0, 0, 0}, PCV_NEBRIX, u"TNetMotifAbsenceEleve"},
      {u"MOTIFABSENCEELEVE", {19, 0, 0, 0}, PCV_KIV, nullptr},
      {u"MOTIFDESORTIE", {9, 0, 0, 0}, PCV_MALVERO, nullptr},
      {u"MOTIFDESORTIE", {1, 0, 0, 0}, PCV_KIV, u"TNetMotifDeSortie"},
      {u"MOTIFRETARD", {22, 0, 0, 0}, PCV_MALVERO, u"TNetMotifRetardScoAvant23_0_0"},
      {u"MUTUELLE", {21, 9, 0, 0}, PCV_QT, nullptr},
      {u"MUTUELLE", {22, 0, 0, 0}, PCV_QT, u"TNetMutuelle"},
      {u"NATUREPUNITION", {23, 9, 0, 0}, PCV_NEBRIX, u"TNetNaturePunitionAvant24_0_0"},
      {u"NATUREPUNITION", {24, 0, 0, 0}, PCV_NEBRIX, u"TNetNaturePunition"},
      {u"NATURESANCTION", {21, 0, 0, 0}, PCV_NEBRIX, u"TNetNatureSanctionScoAvant22_0_0"},
      {u"NATURESANCTION", {22, 0, 0, 0}, PCV_NEBRIX, u"TNetNatureSanction"},
      {u"OBJETDOSSIER", {21, 0, 0, 0}, PCV_NEBRIX, u"TNetObjetDossierQRVAvant22_0_0"},
      {u"OBJETDOSSIER", {23, 0, 0, 0}, PCV_NEBRIX, u"TNetObjetDossierAvant24_0_0"},
      {u"OBJETDOSSIER", {16, 0, 0, 0}, PCV_KIV, u"TNetObjetDossierQRVAvant22_0_0"},
      {u"OBSERVATION", {21, 0, 0, 0}, PCV_MALVERO, nullptr},
      {u"OBSERVATIONINDIVIDUELEVE", {22, 0, 0, 0}, PCV_MALVERO, u"TNetObservationIndividuEleve"},
      {u"OFFREDESTAGE", {10, 0, 0, 0}, PCV_MALVERO, u"TNetOffreDeStage"},
      {u"ORIENTATIONELEVE", {21, 0, 0, 0}, PCV_NEBRIX, u"TNetOrientationEleveQrvAvant22_0_0"},
      {u"ORIENTATIONELEVE", {22, 5, 0, 0}, PCV_NEBRIX, u"TNetOrientationEleveScoAvant23_0_0"},
      {u"PASSAGEINFIRMERIE", {21, 0, 0, 0}, PCV_NEBRIX, u"TNetPassageInfirmerieQRVAvant22_0_0"},
      {u"PASSAGEINFIRMERIE", {23, 0, 0, 0}, PCV_NEBRIX, u"TNetPassageInfirmerieQRVAvant24_0_0"},
      {u"PAYS", {19, 0, 0, 0}, PCV_NEBRIX, nullptr},
      {u"PERSONNEL", {20, 5, 0, 0}, PCV_NEBRIX, u"TNetPersonnelAvant21"},
      {u"PERSONNEL", {21, 5, 0, 0}, PCV_NEBRIX, u"TNetPersonnelAvant22"},
      {u"PERSONNEL", {22, 5, 0, 0}, PCV_NEBRIX, u"TNetPersonnelAvant23"},
      {u"PERSONNEL", {12, 0, 0, 0}, PCV_MALVERO, u"TNetPersonnelAvant21"},
      {u"PERSONNEL", {11, 0, 0, 0}, PCV_MALVERO, nullptr},
  };
  for (const auto& c : LCas) {
    // The set of forms is rebuilt for each row, so the form is looked up after this call and is
    // not kept from one row to the next.
    b.Instancier(c.Version, c.Produit);
    TNetXi* f = b.Net->GetNetTableParNom(c.Table);
    SCOPED_TRACE(VersUtf8(c.Table) + " " + VersUtf8(c.Version.EnChaine()));
    // A null name means that the table must not be stored in that version, so no form may be
    // found; there is then no class to compare.
    if (!c.Forme) {
      EXPECT_EQ(f, nullptr);
      continue;
    }
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(UString(f->Classe().Nom), c.Forme);
  }
}

// --- Predefined motives.

TEST_F(FormesMotifs, UneTableVideRecoitLesMotifsPredefinis) {
  // The whole initial filling, with creation allowed. It goes through the services, which write to
  // the tables read back below.
  b.Xi()->TraiterArticlesInitiaux(&TXiMotifAbsenceEleve::ClasseStatique(), false);
  b.Xi()->TraiterArticlesInitiaux(&TXiMotifRetard::ClasseStatique(), false);
  const auto LAbsences = Articles(b.Xi()->XiMotifAbsenceEleve());
  const auto LRetards = Articles(b.Xi()->XiMotifRetard());
  ASSERT_EQ(LAbsences.size(), 19u);
  ASSERT_EQ(LRetards.size(), 14u);
  // A set drops duplicates, so its size of 19 proves that each motive has its own origin. The
  // codes need a multiset because one of them is used twice.
  std::set<int> LOrigines;
  std::multiset<std::u16string> LCodes;
  for (const auto& m : LAbsences) {
    LOrigines.insert(m.OrigineCreation);
    LCodes.insert(m.Code);
    EXPECT_FALSE(m.Dispense);
  }
  EXPECT_EQ(LOrigines.size(), 19u);
  EXPECT_EQ(LOrigines.count(OCMAE_Utilisateur), 0u);
  EXPECT_EQ(LCodes.count(u"RF"), 2u);  // family reason and FSE meeting
  // Six motives checked in full. The flags come in the order health, acceptable, outside the
  // school, available to parents. They vary independently: a visit to the infirmary concerns
  // health but does not count as outside the school, whereas an illness with a certificate does.
  struct TAttendu {
    TypeOrigineCreationMotifAbsenceEleve Origine;
    const char16_t* Libelle;
    const char16_t* Code;
    TColor Couleur;
    bool Sante, Recevable, Hors, Parents;
  } LAttendus[] = {
      {OCMAE_Expl_Infirmerie, u"INFIRMERIE", u"99", 0x00FFFF00, true, true, false, false},
      {OCMAE_Expl_MaladieAvecCertificat, u"MALADIE AVEC CERTIFICAT", u"MA", 0x00FF00FF, true, true,
       true, true},
      {OCMAE_Expl_ConvocationAdministrative, u"CONVOCATION ADMINISTRATIV", u"CA", 0x000000FF, false,
       true, false, false},
      {OCMAE_Expl_ReunionFSE, u"REUNION FSE", u"RF", 0x00FF0000, false, true, false, false},
      {OCMAE_Expl_SansExcuses, u"SANS EXCUSES", u"SE", 0x0000FFFF, false, false, true, false},
      {OCMAE_Expl_MotifNonEncoreConnu, u"Motif non encore connu", u"MNC", 0x00FFFFFF, false, false,
       true, false},
  };
  for (const auto& a : LAttendus) {
    auto m = std::find_if(LAbsences.begin(), LAbsences.end(),
                          [&](const auto& x) { return x.OrigineCreation == a.Origine; });
    ASSERT_NE(m, LAbsences.end());
    SCOPED_TRACE(VersUtf8(a.Libelle));
    EXPECT_EQ(m->Libelle, a.Libelle);
    EXPECT_EQ(m->Code, a.Code);
    EXPECT_EQ(m->Couleur, a.Couleur);
    EXPECT_EQ(m->Sante, a.Sante);
    EXPECT_EQ(m->Recevable, a.Recevable);
    EXPECT_EQ(m->HorsEtablissement, a.Hors);
    EXPECT_EQ(m->ADispositionParents, a.Parents);
  }
  // The label stops at 25 characters, 11 for the first word, one space and 13 of the second. The
  // missing last letter is thus part of the expected value, and completing the word would make the
  // comparison above fail.
  EXPECT_EQ(std::u16string(u"CONVOCATION ADMINISTRATIV").size(), 25u);
  // The not-yet-known motive is created first, the others in origin order.
  EXPECT_EQ(Services->Appels.front(), "Absence Motif non encore connu");
  // The first of the motives that only an empty table receives.
  EXPECT_EQ(Services->Appels[1], "Absence INFIRMERIE");
  // Each flag adds 0 or 1, so the sum is the number of late motives available to parents.
  int LParentsRetard = 0;
  for (const auto& m : LRetards) LParentsRetard += m.ADispositionParents;
  EXPECT_EQ(LParentsRetard, 3);
  auto r = std::find_if(LRetards.begin(), LRetards.end(), [](const auto& x) {
    return x.OrigineCreation == OCMR_Expl_RaisonFamilliale;
  });
  ASSERT_NE(r, LRetards.end());
  EXPECT_EQ(r->Libelle, u"RAISONS FAMILIALES");
  EXPECT_EQ(r->Couleur, 0x0000FF00);
  // A second pass creates nothing.
  Services->Appels.clear();
  // Each motive is found again by now, so the list cleared just before must stay empty.
  b.Xi()->TraiterArticlesInitiaux(&TXiMotifAbsenceEleve::ClasseStatique(), false);
  EXPECT_TRUE(Services->Appels.empty());
}

// The contents decide how much is added: with one user motive present, eighteen of the nineteen
// are left out and only the one every base needs is created. The label "Malade" resembles a
// predefined motive but is not taken for one.
TEST_F(FormesMotifs, UneTableAvecMotifsUtilisateurNeRecoitQueLeNonEncoreConnu) {
  TypeMotifAbsenceEleve u;
  b.Xi()->XiMotifAbsenceEleve()->ValeursParDefaut(u);
  u.Libelle = u"Malade";
  u.Code = u"M";
  b.Xi()->XiMotifAbsenceEleve()->CreerArticle(u);
  b.Xi()->TraiterArticlesInitiaux(&TXiMotifAbsenceEleve::ClasseStatique(), false);
  EXPECT_EQ(Services->Appels, std::vector<std::string>{"Absence Motif non encore connu"});
  EXPECT_EQ(b.Xi()->XiMotifAbsenceEleve()->NbArticles(), 2);
}

TEST_F(FormesMotifs, UnMotifUtilisateurNonEncoreConnuDevientLePredefini) {
  TXiMotifAbsenceEleve* t = b.Xi()->XiMotifAbsenceEleve();
  TypeMotifAbsenceEleve u;
  t->ValeursParDefaut(u);
  u.Libelle = u"Motif non encore connu";
  u.Code = u"X";
  // Differs from the colour of the predefined row, so that keeping the user's colour can be told
  // apart from replacing it.
  u.Couleur = 0x123456;
  // The four flags are set against the predefined values, which are all false for them. Each one
  // that changes below was therefore really written.
  u.Sante = true;
  u.Recevable = true;
  u.Dispense = true;
  u.ADispositionParents = true;
  const uint32_t n = t->CreerArticle(u);
  // Search only: found by label, left as it is.
  b.Xi()->TraiterArticlesInitiaux(&TXiMotifAbsenceEleve::ClasseStatique(), true);
  TypeMotifAbsenceEleve r;
  t->Lire(n, r);
  EXPECT_EQ(r.OrigineCreation, OCMAE_Utilisateur);
  EXPECT_EQ(r.Code, u"X");
  b.Xi()->TraiterArticlesInitiaux(&TXiMotifAbsenceEleve::ClasseStatique(), false);
  // The article changes without any service call: taking over an existing motive is not a
  // creation.
  EXPECT_TRUE(Services->Appels.empty());
  t->Lire(n, r);
  EXPECT_EQ(r.OrigineCreation, OCMAE_Expl_MotifNonEncoreConnu);
  EXPECT_EQ(r.Code, u"MNC");
  EXPECT_EQ(r.Libelle, u"Motif non encore connu");
  // The colour remains the user's, while the code and the flags take the predefined values. The
  // next test shows that another motive found by its label keeps its code.
  EXPECT_EQ(r.Couleur, 0x123456);
  EXPECT_FALSE(r.Recevable);
  EXPECT_TRUE(r.HorsEtablissement);
  EXPECT_FALSE(r.Sante);
  EXPECT_FALSE(r.Dispense);
  EXPECT_FALSE(r.ADispositionParents);
}

TEST_F(FormesMotifs, UnMotifPredefiniTrouveParLibelleGardeSonCode) {
  // Only the not-yet-known motive takes the code and flags of its row.
  TXiMotifRetard* t = b.Xi()->XiMotifRetard();
  // The user's motive has the label of a predefined one but a code of its own, and the user origin
  // from the defaults.
  TypeMotifRetard u;
  t->ValeursParDefaut(u);
  u.Libelle = u"DIVERS";
  u.Code = u"DV";
  const uint32_t m = t->CreerArticle(u);
  // The step of an empty table, as for a new base.
  IPtr<IGestionnaireArticlesInitiaux> g = DeclarationMotifRetard().Createur(b.Xi());
  // Called directly, because the article created above means that the table no longer counts as
  // empty for the full treatment.
  g->CompleterTableVide(0);
  TypeMotifRetard r;
  t->Lire(m, r);
  EXPECT_EQ(r.OrigineCreation, OCMR_Expl_Divers);
  EXPECT_EQ(r.Code, u"DV");
  // Only the origin was taken over: the flag also stays as the user's record had it.
  EXPECT_FALSE(r.ADispositionParents);
  // An empty table receives fourteen late motives in all. "DIVERS" is found here and one more is
  // not made by this step, which leaves twelve creations.
  EXPECT_EQ(Services->Appels.size(), 12u);
}

TEST_F(FormesMotifs, UneCreationRefuseeNeLaissePasDeMotif) {
  // Nineteen attempts and no article: each refusal is caught on its own and the creator goes on
  // with the next motive. Had the first exception ended the pass, a single call would have been
  // noted.
  Services->Echec = true;
  b.Xi()->TraiterArticlesInitiaux(&TXiMotifAbsenceEleve::ClasseStatique(), false);
  EXPECT_EQ(Services->Appels.size(), 19u);
  EXPECT_EQ(b.Xi()->XiMotifAbsenceEleve()->NbArticles(), 0);
}

// --- Motives of older files.

TEST_F(FormesMotifs, MotifsAnciensMisADispositionDesParentsSelonLOrigine) {
  // Any 22.x version gives the forms whose record has no field for the availability to parents;
  // the read has to work it out from the origin.
  b.Instancier(TypeVersion{22, 5, 0, 0}, PCV_NEBRIX);
  TNetXi* fa = b.Net->GetNetTableParNom(u"MOTIFABSENCEELEVE");
  TNetXi* fr = b.Net->GetNetTableParNom(u"MOTIFRETARD");
  ASSERT_NE(fa, nullptr);
  ASSERT_NE(fr, nullptr);
  // Three origins give true. The user origin gives false, as do the predefined origins outside
  // those three, here the infirmary and the motive not yet known.
  struct TCas {
    TypeOrigineCreationMotifAbsenceEleve Origine;
    bool Parents;
  } LAbsences[] = {{OCMAE_Expl_Divers, true},           {OCMAE_Utilisateur, false},
                   {OCMAE_Expl_RaisonFamilliale, true}, {OCMAE_Expl_MaladieSansCertificat, true},
                   {OCMAE_Expl_Infirmerie, false},      {OCMAE_Expl_MotifNonEncoreConnu, false}};
  for (const auto& c : LAbsences) {
    TypeNetMotifAbsenceEleveScoAvant23_0_0 s;
    s.Ident = 3;
    s.OrigineCreation = c.Origine;
    s.Code = u"C";
    s.Couleur = 42;
    IPtr<IErreur> e;
    TypeMotifAbsenceEleve m;
    // Filled with the opposite of the expected value, so that the check holds only if the read
    // writes the flag. The default value could otherwise hide a read that leaves it alone.
    m.ADispositionParents = !c.Parents;
    m = Lu(fa, &s, e, m);
    EXPECT_FALSE(e) << ArbreErreurs(e);
    EXPECT_EQ(m.ADispositionParents, c.Parents) << int(c.Origine);
    EXPECT_EQ(m.Code, u"C");
    EXPECT_EQ(m.Couleur, 42);
  }
  // The same three-way rule for late motives, with the transport problem in the place of the
  // illness.
  struct TCasRetard {
    TypeOrigineCreationMotifRetard Origine;
    bool Parents;
  } LRetards[] = {{OCMR_Expl_Divers, true},
                  {OCMR_Expl_ProblemeDeTransport, true},
                  {OCMR_Expl_RaisonFamilliale, true},
                  {OCMR_Expl_ProblemeDeReveil, false},
                  {OCMR_Utilisateur, false}};
  for (const auto& c : LRetards) {
    TypeNetMotifRetardScoAvant23_0_0 s;
    s.OrigineCreation = c.Origine;
    IPtr<IErreur> e;
    EXPECT_EQ(Lu<TypeMotifRetard>(fr, &s, e).ADispositionParents, c.Parents);
  }
}

// The older record does not say whether a punishment can be scheduled; the read decides from the
// kind, and exclusion from class is the only one of the five that cannot.
TEST_F(FormesMotifs, NaturesPunitionAvant24ProgrammablesSaufExclusionDeCours) {
  b.Instancier(TypeVersion{23, 5, 0, 0}, PCV_NEBRIX);
  TNetXi* f = b.Net->GetNetTableParNom(u"NATUREPUNITION");
  ASSERT_NE(f, nullptr);
  for (auto [g, p] :
       {std::pair{GP_ExclusionCours, false}, std::pair{GP_Retenues, true}, std::pair{GP_TIG, true},
        std::pair{GP_Devoir, true}, std::pair{GP_Autre, true}}) {
    TypeNetNaturePunitionAvant24_0_0 s;
    s.GenrePunition = g;
    s.Libelle = u"N";
    IPtr<IErreur> e;
    TypeNaturePunition m;
    // The opposite of the expected value again, for both outcomes.
    m.Programmable = !p;
    m = Lu(f, &s, e, m);
    EXPECT_EQ(m.Programmable, p) << int(g);
    EXPECT_EQ(m.GenrePunition, g);
  }
}

TEST(FormesMotifsSanctions, NaturesSanctionAvant22Traduites) {
  // The translation needs no base, hence a plain test. A predefined origin decides alone: the
  // first row has the kind of another sanction and still becomes a warning, and three rows have
  // kind 0. Only the temporary exclusion changes its label, as newer lists distinguish the school
  // from the class. For a user's kind the label is searched for both words: "Exclusion" and
  // "Classe verte" have one each and do not qualify. An origin outside the older list, such as 7,
  // gives another sanction even beside a valid kind.
  struct TCas {
    uint8_t Origine, Genre;
    const char16_t* Libelle;
    TypeOrigineCreationNatureSanction OrigineLue;
    TypeGenreSanction GenreLu;
    const char16_t* LibelleLu;
  } LCas[] = {
      {OCNS_Pre_AvertissementAvant22, GS_Autre_SanctionAvant22, u"Avertissement",
       OCNS_Pre_Avertissement, GS_Avertissement, u"Avertissement"},
      {OCNS_Pre_BlameAvant22, GS_BlameAvant22, u"Blâme", OCNS_Pre_Blame, GS_Blame, u"Blâme"},
      {OCNS_Pre_ExclusionTemporaireAvant22, GS_ExclusionTemporaireAvant22, u"Exclusion temporaire",
       OCNS_Pre_ExclusionTemporaireEtablissement, GS_ExclusionTemporaireEtablissement,
       u"Exclusion temporaire de l'établissement"},
      {OCNS_Pre_ExclusionDefinitiveAvant22, 0, u"Déf", OCNS_Pre_ExclusionDefinitive,
       GS_ExclusionDefinitive, u"Déf"},
      {OCNS_Pre_ExclusionInternatAvant22, 0, u"I", OCNS_Pre_ExclusionInternat, GS_ExclusionInternat,
       u"I"},
      {OCNS_Pre_ExclusionDPAvant22, 0, u"D", OCNS_Pre_ExclusionDP, GS_ExclusionDP, u"D"},
      // Users' kinds: both words in any case, else the kind of the same name.
      {OCNS_UtilisateurAvant22, GS_Autre_SanctionAvant22, u"exclusion de la classe",
       OCNS_Pre_ExclusionTemporaireClasse, GS_ExclusionTemporaireClasse, u"exclusion de la classe"},
      {OCNS_UtilisateurAvant22, GS_AvertissementAvant22, u"Exclusion de CLASSE",
       OCNS_Pre_ExclusionTemporaireClasse, GS_ExclusionTemporaireClasse, u"Exclusion de CLASSE"},
      {OCNS_UtilisateurAvant22, GS_Autre_ExclusionAvant22, u"Exclusion", OCNS_Utilisateur,
       GS_Autre_Exclusion, u"Exclusion"},
      {OCNS_UtilisateurAvant22, GS_Autre_SanctionAvant22, u"Classe verte", OCNS_Utilisateur,
       GS_Autre_Sanction, u"Classe verte"},
      {OCNS_UtilisateurAvant22, GS_ExclusionTemporaireAvant22, u"Mise à pied", OCNS_Utilisateur,
       GS_ExclusionTemporaireEtablissement, u"Mise à pied"},
      {OCNS_UtilisateurAvant22, GS_BlameAvant22, u"Remontrance", OCNS_Utilisateur, GS_Blame,
       u"Remontrance"},
      {OCNS_UtilisateurAvant22, GS_ExclusionDPAvant22, u"Cantine", OCNS_Utilisateur, GS_ExclusionDP,
       u"Cantine"},
      // Bytes outside the older lists.
      {OCNS_UtilisateurAvant22, 8, u"Autre", OCNS_Utilisateur, GS_Autre_Sanction, u"Autre"},
      {7, GS_BlameAvant22, u"Blâme", OCNS_Utilisateur, GS_Autre_Sanction, u"Blâme"},
      {255, 255, u"X", OCNS_Utilisateur, GS_Autre_Sanction, u"X"},
  };
  for (const auto& c : LCas) {
    TypeNatureSanction n;
    // The label must be in place before the translation, which reads it to recognise an exclusion
    // from class and may replace it.
    n.Libelle = c.Libelle;
    // No row expects this kind, so each of them proves that the translation sets one.
    n.GenreSanction = GS_Responsabilisation;
    TraduireNatureSanctionAvant22(c.Origine, c.Genre, n);
    SCOPED_TRACE(VersUtf8(c.Libelle) + " " + std::to_string(c.Origine));
    EXPECT_EQ(n.OrigineCreation, c.OrigineLue);
    EXPECT_EQ(n.GenreSanction, c.GenreLu);
    EXPECT_EQ(n.Libelle, c.LibelleLu);
  }
}

TEST_F(FormesMotifs, NatureSanctionAncienneLueParSaForme) {
  b.Instancier(TypeVersion{21, 5, 0, 0}, PCV_NEBRIX);
  TNetXi* f = b.Net->GetNetTableParNom(u"NATURESANCTION");
  ASSERT_NE(f, nullptr);
  // The same translation, reached this time through the stored form of version 21. The record has
  // no letter template yet, so the read must give no error.
  TypeNetNatureSanctionScoAvant22_0_0 s{9,
                                        OCNS_Pre_ExclusionTemporaireAvant22,
                                        u"Exclusion temporaire",
                                        GS_ExclusionTemporaireAvant22,
                                        0,
                                        0};
  IPtr<IErreur> e;
  const TypeNatureSanction m = Lu<TypeNatureSanction>(f, &s, e);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(m.OrigineCreation, OCNS_Pre_ExclusionTemporaireEtablissement);
  EXPECT_EQ(m.Libelle, u"Exclusion temporaire de l'établissement");
  // A missing letter template is a reference failure, the kind still read.
  s.IdentLettreType = 77;
  // The error pointer is still empty from the first read, so an error found now comes from the
  // missing template. The reference becomes 0 and the kind is translated as before.
  const TypeNatureSanction m2 = Lu<TypeNatureSanction>(f, &s, e);
  EXPECT_TRUE(e);
  EXPECT_EQ(m2.NumeroLettreType, 0u);
  EXPECT_EQ(m2.GenreSanction, GS_ExclusionTemporaireEtablissement);
}

// --- Predefined kinds of punishment and sanction.

TEST_F(FormesMotifs, NaturesUtilisateurDevenantPredefiniesSeulementAvecCreation) {
  // Both articles have the label of a predefined kind but another kind value, to show which of the
  // two tables corrects it.
  TypeNatureSanction s;
  b.Xi()->XiNatureSanction()->ValeursParDefaut(s);
  s.Libelle = u"Blâme";
  s.GenreSanction = GS_Autre_Sanction;
  const uint32_t LBlame = b.Xi()->XiNatureSanction()->CreerArticle(s);
  TypeNaturePunition p;
  b.Xi()->XiNaturePunition()->ValeursParDefaut(p);
  p.Libelle = u"Retenue";
  p.GenrePunition = GP_Autre;
  const uint32_t LRetenue = b.Xi()->XiNaturePunition()->CreerArticle(p);

  // First pass, looking up only: the articles may be recognised but must keep their user origin.
  for (const TClasse* c :
       {&TXiNatureSanction::ClasseStatique(), &TXiNaturePunition::ClasseStatique()})
    b.Xi()->TraiterArticlesInitiaux(c, true);
  EXPECT_TRUE(Services->Appels.empty());
  b.Xi()->XiNatureSanction()->Lire(LBlame, s);
  b.Xi()->XiNaturePunition()->Lire(LRetenue, p);
  EXPECT_EQ(s.OrigineCreation, OCNS_Utilisateur);
  EXPECT_EQ(p.OrigineCreation, OCNP_Utilisateur);

  // The same call with creation allowed now makes both predefined.
  for (const TClasse* c :
       {&TXiNatureSanction::ClasseStatique(), &TXiNaturePunition::ClasseStatique()})
    b.Xi()->TraiterArticlesInitiaux(c, false);
  b.Xi()->XiNatureSanction()->Lire(LBlame, s);
  b.Xi()->XiNaturePunition()->Lire(LRetenue, p);
  EXPECT_EQ(s.OrigineCreation, OCNS_Pre_Blame);
  EXPECT_EQ(s.GenreSanction, GS_Blame);
  EXPECT_EQ(p.OrigineCreation, OCNP_Pre_Retenue);
  EXPECT_EQ(p.GenrePunition, GP_Autre);  // a punishment kind keeps its kind
  // The article taken over counts among these: one plus seven created for sanctions, one plus
  // three for punishments.
  EXPECT_EQ(b.Xi()->XiNatureSanction()->NbArticles(), 8);
  EXPECT_EQ(b.Xi()->XiNaturePunition()->NbArticles(), 4);
  // No creation is asked for a label that was taken over, while a label that was absent is created
  // exactly once.
  EXPECT_EQ(std::count(Services->Appels.begin(), Services->Appels.end(), "Sanction Blâme"), 0);
  EXPECT_EQ(std::count(Services->Appels.begin(), Services->Appels.end(),
                       "Punition Devoir supplémentaire"),
            1);
}

// --- OBJETDOSSIER, OBSERVATION.

TEST_F(FormesMotifs, CategoriesDesObjetsDeDossierSelonLaVersion) {
  // The numbering of the categories moved between versions: 1 means health in version 21 but
  // absenteeism in 23, where health is 2 as in 24. In 23 only the low byte counts, so 0x105 is
  // read as 5, the internship category. A value outside the list, 9, gives no category and an
  // error, whereas 5 in version 21 gives no category without one.
  struct TCas {
    TypeVersion Version;
    uint32_t Categorie;
    TypeGenreCategorieDossier Lue;
    bool Erreur;
  } LCas[] = {
      {{21, 0, 0, 0}, 1, CD_Sante, false},     {{23, 0, 0, 0}, 1, CD_Absenteisme, false},
      {{21, 0, 0, 0}, 4, CD_Stage, false},     {{21, 0, 0, 0}, 5, CD_Aucun, false},
      {{23, 0, 0, 0}, 0x105, CD_Stage, false}, {{23, 0, 0, 0}, 9, CD_Aucun, true},
      {{24, 0, 5, 0}, 2, CD_Sante, false},
  };
  for (const auto& c : LCas) {
    b.Instancier(c.Version, PCV_NEBRIX);
    TNetXi* f = b.Net->GetNetTableParNom(u"OBJETDOSSIER");
    ASSERT_NE(f, nullptr);
    IPtr<IErreur> e;
    TypeObjetDossier m;
    // Set beforehand to tell a field that is not stored, and stays true, from one that is stored
    // as false and overwrites it.
    m.PublicationWeb = true;
    // The record must match the form, which receives it without a type. Versions 21 and 23 have
    // different forms here but share this record; from 24 on it ends with the web publication
    // flag.
    if (c.Version < TypeVersion{24}) {
      TypeNetObjetDossierAvant24_0_0 s{1, 0x114, c.Categorie, u"Objet", true, 255};
      m = Lu(f, &s, e, m);
      EXPECT_TRUE(m.PublicationWeb);  // not stored: kept
    } else {
      TypeNetObjetDossier s{1, 0x114, c.Categorie, u"Objet", true, 255, false};
      m = Lu(f, &s, e, m);
      EXPECT_FALSE(m.PublicationWeb);
    }
    SCOPED_TRACE(VersUtf8(c.Version.EnChaine()) + " " + std::to_string(c.Categorie));
    EXPECT_EQ(m.GenreCategorieDossier, c.Lue);
    EXPECT_EQ(m.OrigineCreation, OCOD_Pre_Absenteisme_SignalementALaFamille);  // low byte 0x14
    EXPECT_EQ(bool(e), c.Erreur) << ArbreErreurs(e);
  }
  // Written as Cardinals of the enumerations.
  b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  // The way back: the enumerations are stored as whole numbers, 22 for the origin and 5 for the
  // internship category, the same 5 that the version 23 case above reads.
  TypeObjetDossier m{0, OCOD_Expl_AbsencesNonJustifieesMultiples, CD_Stage, u"O", false, 7, true};
  TypeNetObjetDossier w;
  IPtr<IErreur> e;
  b.Net->GetNetTableParNom(u"OBJETDOSSIER")->ConvertirEcriture(&m, &w, e, 0, 1);
  EXPECT_EQ(w.OrigineCreation, 22u);
  EXPECT_EQ(w.GenreCategorieDossier, 5u);
  EXPECT_TRUE(w.PublicationWeb);
}

TEST_F(FormesMotifs, IndividuDUneObservationSelonSonGenre) {
  TNetXi* f = b.Net->GetNetTableParNom(u"OBSERVATIONINDIVIDUELEVE");
  ASSERT_NE(f, nullptr);
  // Each kind of person is paired with whether a missing person is an error. Nobody has the Ident
  // 55 in this base.
  for (auto [g, LErreur] :
       {std::pair{GIA_Administratif, false}, std::pair{GIA_Inspecteur, true},
        std::pair{GIA_ProfesseurHistorique, true}, std::pair{GIA_Personnel, false}}) {
    TypeNetObservationIndividuEleve s;
    s.GenreIndividu = g;
    // The staff case uses 0, meaning no person, and so expects no error; the three others name
    // someone who does not exist.
    s.IdentIndividu = g == GIA_Personnel ? 0 : 55;
    IPtr<IErreur> e;
    TypeObservationIndividuEleve m;
    // A leftover number, which the read has to replace with 0 even when it reports nothing.
    m.NumeroIndividu = 9;
    m = Lu(f, &s, e, m);
    EXPECT_EQ(m.NumeroIndividu, 0u);
    const std::string t = ArbreErreurs(e);
    EXPECT_EQ(t.find("Individu inexistant") != std::string::npos, LErreur) << int(g) << t;
    TypeNetObservationIndividuEleve w;
    IPtr<IErreur> ew;
    // The kind is set again for the write. The number is 0 by now, and the same two kinds still
    // report a missing person, while the two others write 0 without an error.
    m.GenreIndividu = g;
    f->ConvertirEcriture(&m, &w, ew, 0, 1);
    EXPECT_EQ(w.IdentIndividu, 0u);
    EXPECT_EQ(ArbreErreurs(ew).find("Individu inexistant") != std::string::npos, LErreur);
  }
}

// --- ORIENTATIONELEVE, PASSAGEINFIRMERIE, PERSONNEL.

TEST_F(FormesMotifs, OrigineDeSaisieDesOrientationsJamaisConvertie) {
  TNetXi* f = b.Net->GetNetTableParNom(u"ORIENTATIONELEVE");
  ASSERT_NE(f, nullptr);
  TypeNetOrientationEleve s;
  // A stored value other than none, so that its absence after the read shows that the form ignores
  // it. The neighbouring fields are converted as usual.
  s.OrigineSaisieStockee = OSO_Internet;
  s.AvisConseil = AVO_TresFavorable;
  s.AcceptationDesParents = TRP_Refus;
  s.AvisDetaille = u"Bien";
  IPtr<IErreur> e;
  TypeOrientationEleve m = Lu<TypeOrientationEleve>(f, &s, e);
  EXPECT_EQ(m.OrigineSaisie, OSO_Aucune);
  EXPECT_EQ(m.AvisConseil, AVO_TresFavorable);
  EXPECT_EQ(m.AcceptationDesParents, TRP_Refus);
  // The second read starts from a record that already has an origin and must leave it: the field
  // is not merely reset to none.
  m.OrigineSaisie = OSO_Malvero;
  f->ConvertirLecture(&s, &m, e, 1);
  EXPECT_EQ(m.OrigineSaisie, OSO_Malvero);
  TypeNetOrientationEleve w;
  f->ConvertirEcriture(&m, &w, e, 0, 1);
  // The record holds an origin of entry at this point, yet none is written. The field stays in the
  // file layout but carries nothing in either direction.
  EXPECT_EQ(w.OrigineSaisieStockee, OSO_Aucune);
  EXPECT_EQ(w.AvisDetaille, u"Bien");
}

TEST_F(FormesMotifs, PassagesInfirmerieSymptomesEtActesNonStockes) {
  TNetXi* f = b.Net->GetNetTableParNom(u"PASSAGEINFIRMERIE");
  ASSERT_NE(f, nullptr);
  TypePassageInfirmerie m;
  m.Commentaire = u"Mal de tête";
  m.CommentaireConfidentiel = true;
  TypeNetPassageInfirmerie w;
  // Filled before the write, so that the zeros below prove that the form clears both fields and
  // does not just skip them.
  w.IdentActeMedical = 5;
  w.IdentSymptomeMedical = 6;
  IPtr<IErreur> e;
  f->ConvertirEcriture(&m, &w, e, 0, 1);
  EXPECT_EQ(w.IdentActeMedical, 0u);
  EXPECT_EQ(w.IdentSymptomeMedical, 0u);
  EXPECT_TRUE(w.CommentaireConfidentiel);
  // Below 24: the stored confidentiality is the comment's, the visit's own
  // flag keeps its value.
  b.Instancier(TypeVersion{23, 0, 0, 0}, PCV_NEBRIX);
  // Another version has another form, so the pointer used above is replaced before the older
  // record is read.
  f = b.Net->GetNetTableParNom(u"PASSAGEINFIRMERIE");
  TypeNetPassageInfirmerieQRVAvant24_0_0 s;
  s.Commentaire = u"Chute";
  s.CommentaireConfidentiel = true;
  s.PublicationWeb = true;
  s.TypeIntervention = 2;
  TypePassageInfirmerie l;
  // The visit's own flag has no source in this record. Set to true beforehand, it shows that the
  // read neither clears it nor confuses it with the flag of the comment.
  l.Confidentiel = true;
  l = Lu(f, &s, e, l);
  EXPECT_TRUE(l.CommentaireConfidentiel);
  EXPECT_TRUE(l.PublicationWeb);
  EXPECT_TRUE(l.Confidentiel);
  EXPECT_EQ(l.Commentaire, u"Chute");
}

// Fields that are absent from an older record are not all treated alike: the photo is reset, while
// the import number and the extraction flag keep what the record held before the read.
TEST_F(FormesMotifs, PersonnelDUnFichier21SansPhotoGardeSonImportENT) {
  b.Instancier(TypeVersion{21, 0, 0, 0}, PCV_NEBRIX);
  TNetXi* f = b.Net->GetNetTableParNom(u"PERSONNEL");
  ASSERT_NE(f, nullptr);
  TypeNetPersonnelAvant22 s;
  s.OrigineCreation = 0x202;  // low byte: the CPE
  s.Nom = u"Martin";
  s.EtatLienUtilisateur = ELU_Aucun;
  s.PresidentConseil = true;
  TypePersonnel m;
  // Three values present before the read. The 12 must become 0, the 34 and the flag must survive.
  m.NumeroFichierExternePhoto = 12;
  m.NumeroAuthentifiantImportENT = 34;
  m.EstExtrait = true;
  IPtr<IErreur> e;
  m = Lu(f, &s, e, m);
  EXPECT_EQ(m.NumeroFichierExternePhoto, 0u);
  EXPECT_EQ(m.NumeroAuthentifiantImportENT, 34u);
  EXPECT_TRUE(m.EstExtrait);
  EXPECT_EQ(m.OrigineCreation, OCPe_Expl_CPE);
  EXPECT_EQ(m.EtatLienUtilisateur, ELU_Aucun);
  EXPECT_EQ(m.Nom, u"Martin");
  EXPECT_TRUE(m.PresidentConseil);
  // The two logins are required: missing, they are reference failures.
  EXPECT_TRUE(e);
}

}  // namespace formes_motifs
}  // namespace tessaron
