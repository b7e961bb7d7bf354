// The staff's rights profiles service: the rights each setter pulls along in
// the block of its mode and no other, the refusals (unknown profile, a mode
// outside the two, the predefined profile's label and deletion), the
// whole-record write of the predefined profile, the disconnection options
// of several profiles, and the deletion that moves its holders to the
// default profile through the staff service (a double writing through the
// table), undone whole when that service refuses. Rights through a remote
// caller: a modifying connection changes no profile, an administrator does.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "foundation/serialisation/Resultat.h"
#include "school/interfaces/people/ServiceSco_AutorisationPersonnel.h"
#include "school/interfaces/people/ServiceSco_Personnel.h"
#include "school/model/people/TableSco_AutorisationPersonnel.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/settings/tests/TransactionsEcoleEssai.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace test_autorisations_personnel {

using essai_structure::TDouble;
using essai_structure::TEcoleEssai;
using S = IServiceAutorisationPersonnel;
using TRubrique = TypeRubriqueAutorisation;

// Turns the outcome of a call into a string the tests can compare: the message in UTF-8 when it
// throws, "(rien)" when it returns normally. A test that expects some refusal, whatever its
// wording, therefore compares with "(rien)" by EXPECT_NE. Only Exception and the types derived
// from it are caught; anything else goes on to the test framework.
std::string Refus(const std::function<void()>& AAppel) {
  try {
    AAppel();
  } catch (const Exception& x) {
    return VersUtf8(x.Message());
  }
  return "(rien)";
}

// Every right of a block granted.
TRubrique Tout() {
  TRubrique r;
  // The fill below writes raw bytes, so it depends on the block being made of one-byte Booleans
  // without padding. A right added to the block changes its size and stops the compilation here,
  // until someone has checked that the fill still holds.
  static_assert(sizeof(TRubrique) == 50, "a block is fifty Booleans");
  // A byte of 1 is a true Boolean, so one fill grants the rights of the nested sub-blocks too,
  // without naming them.
  std::memset(static_cast<void*>(&r), 1, sizeof r);
  return r;
}

// The staff service: moves staff to a profile through the table, or
// refuses when told to.
class TPersonnelsEssai : public TDouble, public TNonApplicable_IServicePersonnel {
 public:
  TS_CLASSE(TPersonnelsEssai, TDouble)
  TS_INTERFACES(IServicePersonnel)
  using TDouble::TDouble;
  // Static because the double is registered by its type: the tests hold no instance on which to
  // set it. It therefore outlives a test, and the fixture has to reset it.
  static inline bool Refuser = false;
  IPtr<IResultat> ModifierAutorisationTableau(std::span<const uint32_t> APersonnels,
                                              uint32_t AProfil,
                                              const TypeOptionOperationTableau&) override {
    // Noted before any write, so a call that ends in a refusal leaves its entry too. Two holders
    // moved to profile 1 give "Personnels 2 vers 1".
    J->Noter("Personnels " + N(uint32_t(APersonnels.size())) + " vers " + N(AProfil));
    for (uint32_t n : APersonnels) {
      TypePersonnel p = B->XiPersonnel()->Article(n);
      p.NumeroAutorisation = AProfil;
      B->XiPersonnel()->Modifier(n, p);
      // Thrown after the first holder has been written, not before: the refusal then leaves a real
      // change behind it, which the caller's transaction has to undo. With an empty list nothing
      // is thrown, even when refusing.
      if (Refuser) throw Exception(u"refusé par le personnel");
    }
    return nullptr;
  }
};

// GoogleTest builds a new fixture for each test, so each one starts from its own school holding
// the predefined profile, with the staff service already replaced by the double.
class AutorisationsPersonnel : public ::testing::Test {
 protected:
  AutorisationsPersonnel() {
    TPersonnelsEssai::Refuser = false;
    // Done before a test asks for the profiles' service, so that the holders it moves go through
    // the double and are noted in the school's journal.
    essai_structure::InscrireDouble<IServicePersonnel, TPersonnelsEssai>(&E.Proxies, &*E.Base,
                                                                         &E.Journal);
    // The predefined profile, protected and the default, as the base's
    // initial rows make it.
    TypeAutorisationPersonnel r;
    // The default values come first: filled in after the origin and the label, they could
    // overwrite them.
    T()->ValeursParDefaut(r);
    r.OrigineCreation = OCAPe_Pre_Profil1;
    r.Libelle = u"Profil 1";
    // Created through the table, since the service's Creer takes only a label and could not set
    // the origin. The number given back is needed by the next two calls, which protect this
    // profile and make it the default.
    Defaut = T()->CreerArticle(r);
    T()->ProtegerArticle(Defaut);
    T()->SetNumeroProfilParDefaut(Defaut);
  }
  IPtr<S> P() { return E.Service<S>(); }
  TXiAutorisationPersonnel* T() { return E.Base->XiAutorisationPersonnel(); }
  const TypeAutorisationPersonnel& Profil(uint32_t n) { return T()->Article(n); }
  // A user's profile with both blocks as given.
  uint32_t Creer(const TRubrique& AMalvero, const TRubrique& ANet, const UString& ALibelle = u"") {
    uint32_t n = 0;
    // Without a label the profile is named from a counter that the staff's names share: two
    // profiles then one person give P1, P2 and N3. The counter moves only when a name has to be
    // made.
    P()->Creer(ALibelle.empty() ? u"P" + U(std::to_string(++FRang)) : ALibelle, n);
    TypeAutorisationPersonnel r = Profil(n);
    // The position in this list is the mode's value, which the tests use as the index. The blocks
    // are written by the table, so the state before a case does not depend on the setters being
    // tested.
    r.Autorisations = {AMalvero, ANet};
    T()->Modifier(n, r);
    return n;
  }
  uint32_t Personnel(uint32_t AProfil) {
    TypePersonnel p;
    E.Base->XiPersonnel()->ValeursParDefaut(p);
    p.Nom = u"N" + U(std::to_string(++FRang));
    p.NumeroAutorisation = AProfil;
    return E.Refs.Creer(E.Base->XiPersonnel(), p);
  }

  TEcoleEssai E;
  // Number of the predefined profile, which is also the default one: the profile whose label and
  // deletion are refused, and the one that receives the holders of a deleted profile.
  uint32_t Defaut = 0;
  int FRang = 0;
};

// One setter called on a block: the block before, the block expected
// after (the other mode's block never changes).
struct TCasDroit {
  const char* Nom;
  std::function<void(S&, uint32_t, TypeModeConnectionPersonnel)> Appeler;
  TypeModeConnectionPersonnel Mode;
  TRubrique Avant;
  // Edits a copy of the block before the call, so a case names only the rights that change. As
  // whole blocks are compared, a right changed without being named here fails the case.
  std::function<void(TRubrique&)> Attendu;
};

TEST_F(AutorisationsPersonnel, ChaqueDroitEntraineLesSiensDansSonModeSeulement) {
  using M = TypeModeConnectionPersonnel;
  const TRubrique LRien{};
  // A closing call starts from a full block and an opening one from an empty block, otherwise the
  // rights pulled along would already have their final value. The client's opening is the
  // exception: it starts full to show that rights are also withdrawn.
  const TCasDroit KCas[] = {
      {"le web fermé efface tout son bloc",
       [](S& s, uint32_t n, M m) { s.ModifierSaisieAutorisee(n, m, false); }, MCP_Net, Tout(),
       [](TRubrique& r) { r = {}; }},
      {"le client ouvert repart des droits du mode",
       [](S& s, uint32_t n, M m) { s.ModifierSaisieAutorisee(n, m, true); }, MCP_Malvero, Tout(),
       [](TRubrique& r) {
         // Three sub-blocks are emptied, then four rights are given back. The rest of the block
         // stays granted, SaisieAutorisee included, which is why it is not set here as it is in
         // the web case below.
         r.AutAbsence = {};
         r.AutVieEtablissement = {};
         r.AutCompetence = {};
         r.AutAbsence.AutoriserSaisie_AncienAppel = true;
         r.AutAbsence.AutoriserSaisie_Absence = true;
         r.AutAbsence.AutoriserSaisie_AbsenceRepas = true;
         r.AutVieEtablissement.ConsulterActualites = true;
       }},
      {"le web ouvert, sans les absences du client",
       [](S& s, uint32_t n, M m) { s.ModifierSaisieAutorisee(n, m, true); }, MCP_Net, LRien,
       [](TRubrique& r) {
         r.SaisieAutorisee = true;
         r.AutAbsence.AutoriserSaisie_AncienAppel = true;
         r.AutVieEtablissement.ConsulterActualites = true;
       }},
      {"un pilier ouvre les compétences",
       [](S& s, uint32_t n, M m) { s.ModifierAutCompetence_AccesPilier3(n, m, true); }, MCP_Net,
       LRien,
       [](TRubrique& r) {
         r.AutCompetence.AccesPilier3 = true;
         // The pull goes one way: opening a pillar opens the general access, while the next case
         // closes a pillar and expects that access to remain.
         r.AutCompetence.AccesCompetences = true;
       }},
      {"un pilier fermé laisse les compétences",
       [](S& s, uint32_t n, M m) { s.ModifierAutCompetence_AccesPilierPerso(n, m, false); },
       MCP_Malvero, Tout(), [](TRubrique& r) { r.AutCompetence.AccesPilierPerso = false; }},
      {"les compétences fermées effacent douze droits",
       [](S& s, uint32_t n, M m) { s.ModifierAutCompetence_AccesCompetences(n, m, false); },
       MCP_Malvero, Tout(), [](TRubrique& r) { r.AutCompetence = {}; }},
      {"les compétences ouvertes ouvrent les neuf accès, pas les évaluations",
       [](S& s, uint32_t n, M m) { s.ModifierAutCompetence_AccesCompetences(n, m, true); }, MCP_Net,
       LRien,
       [](TRubrique& r) {
         // Filled in declaration order: the nine accesses must stay the first nine members, and
         // those after them keep their default value. A right inserted among them would shift what
         // this line expects.
         r.AutCompetence = {true, true, true, true, true, true, true, true, true};
       }},
      {"la saisie des absences fermée ferme motifs, repas et internat",
       [](S& s, uint32_t n, M m) { s.ModifierAutAbsence_AutoriserSaisieAbsence(n, m, false); },
       MCP_Net, Tout(),
       [](TRubrique& r) {
         r.AutAbsence.AutoriserSaisie_Absence = false;
         r.AutAbsence.ModifierMotifs_Absence = false;
         r.AutAbsence.AutoriserSaisie_AbsenceRepas = false;
         r.AutAbsence.AutoriserSaisie_AbsenceInternat = false;
       }},
      {"l'appel au nom du professeur fermé ferme ses trois suites",
       [](S& s, uint32_t n, M m) {
         s.ModifierAutAbsence_SaisieAuNomDuProfNouvelleFeuille(n, m, false);
       },
       MCP_Malvero, Tout(),
       [](TRubrique& r) {
         r.AutAbsence.AutoriserAppelAuNomDuProf_NouvelleFeuille = false;
         r.AutAbsence.AutoriserAppelAuNomDuProf_DefautCarnet = false;
         r.AutAbsence.AutoriserAppelAuNomDuProf_ObservationsParents = false;
         r.AutAbsence.AutoriserAppelAuNomDuProf_AutresObservations = false;
       }},
      {"la feuille d'appel fermée ferme la saisie simplifiée",
       [](S& s, uint32_t n, M m) {
         s.ModifierAutAbsence_AutoriserSaisie_FeuilleAppel(n, m, false);
       },
       MCP_Net, Tout(),
       [](TRubrique& r) {
         r.AutAbsence.AutoriserSaisie_AncienAppel = false;
         r.AutAbsence.SaisieSimplifiee_AncienAppel = false;
       }},
      {"les mémos fermés ne se modifient plus",
       [](S& s, uint32_t n, M m) { s.ModifierAutEleve_ConsultationMemosEleves(n, m, false); },
       MCP_Net, Tout(),
       [](TRubrique& r) {
         r.AutEleve.ConsulterMemosEleves = false;
         r.AutEleve.ModifierMemosEleves = false;
       }},
      {"saisir les actualités les fait consulter",
       [](S& s, uint32_t n, M m) { s.ModifierAutVieEtablissement_SaisirActualites(n, m, true); },
       MCP_Malvero, LRien,
       [](TRubrique& r) {
         r.AutVieEtablissement.SaisirActualites = true;
         // The pair is tied both ways: entering news opens reading it, and in the next case
         // closing the reading also closes the entering.
         r.AutVieEtablissement.ConsulterActualites = true;
       }},
      {"les actualités fermées ne se saisissent plus",
       [](S& s, uint32_t n, M m) {
         s.ModifierAutVieEtablissement_ConsulterActualites(n, m, false);
       },
       MCP_Malvero, Tout(),
       [](TRubrique& r) {
         r.AutVieEtablissement.ConsulterActualites = false;
         r.AutVieEtablissement.SaisirActualites = false;
       }},
      {"modifier les agendas les fait consulter",
       [](S& s, uint32_t n, M m) { s.ModifierAutVieEtablissement_ModifierAgendas(n, m, true); },
       MCP_Net, LRien,
       [](TRubrique& r) {
         r.AutVieEtablissement.AutoriserSaisieAgendas = true;
         r.AutVieEtablissement.ConsulterAgenda = true;
       }},
      {"l'agenda fermé, plus seulement mes événements",
       [](S& s, uint32_t n, M m) { s.ModifierAutVieEtablissement_ConsulterAgenda(n, m, false); },
       MCP_Net, Tout(),
       [](TRubrique& r) {
         r.AutVieEtablissement.ConsulterAgenda = false;
         // Of the agenda's rights only this one follows the closing; AutoriserSaisieAgendas is
         // expected to stay granted, since the case starts from a full block and does not name it.
         r.AutVieEtablissement.UniquementMesEvenements = false;
       }},
      {"un droit sans suite",
       [](S& s, uint32_t n, M m) { s.ModifierRechercherCreneau(n, m, true); }, MCP_Malvero, LRien,
       [](TRubrique& r) { r.RechercherCreneau = true; }},
      {"un droit d'un sous-bloc nommé autrement",
       [](S& s, uint32_t n, M m) { s.ModifierAutPunition_SaisieDefautsCarnet(n, m, true); },
       MCP_Net, LRien, [](TRubrique& r) { r.AutPunition.AutoriserSaisie_DefautCarnet = true; }},
  };
  for (const TCasDroit& c : KCas) {
    SCOPED_TRACE(c.Nom);
    const M LAutre = c.Mode == MCP_Net ? MCP_Malvero : MCP_Net;
    // The other mode's block starts as the opposite of this one: full when this one is not, empty
    // when it is. The two thus differ before the call, and a setter that took one block for the
    // other would show.
    const TRubrique LAutreBloc = c.Avant == Tout() ? TRubrique{} : Tout();
    TRubrique LBlocs[2];
    LBlocs[c.Mode] = c.Avant;
    LBlocs[LAutre] = LAutreBloc;
    // A new profile for each case, so that no case inherits the rights left by the one before.
    const uint32_t n = Creer(LBlocs[0], LBlocs[1]);
    c.Appeler(*P(), n, c.Mode);
    TRubrique LAttendu = c.Avant;
    c.Attendu(LAttendu);
    EXPECT_EQ(Profil(n).Autorisations[c.Mode], LAttendu);
    EXPECT_EQ(Profil(n).Autorisations[LAutre], LAutreBloc);
  }
}

TEST_F(AutorisationsPersonnel, LesRefusNeChangentRien) {
  const uint32_t n = Creer(Tout(), Tout(), u"Vie scolaire");
  const uint32_t LInconnu = T()->DernierIdent() + 40;
  EXPECT_EQ(Refus([&] { P()->ModifierAccesKIVSalles(LInconnu, MCP_Net, false); }),
            "Article inexistant");
  EXPECT_EQ(Refus([&] { P()->ModifierLibelle(LInconnu, u"X"); }), "Article inexistant");
  EXPECT_EQ(Refus([&] {
              // The two modes index two blocks, at 0 and 1, so 2 is the first value past them. The
              // service has to refuse it before using it as an index.
              P()->ModifierAccesKIVSalles(n, static_cast<TypeModeConnectionPersonnel>(2), false);
            }),
            "Modification impossible");
  // The refused calls asked to close a right, so a block still full shows that none of them wrote
  // to it.
  EXPECT_EQ(Profil(n).Autorisations[MCP_Net], Tout());
  EXPECT_NE(Refus([&] { P()->ModifierLibelle(Defaut, u"Autre"); }), "(rien)");
  EXPECT_NE(Refus([&] { P()->Supprimer(Defaut); }), "(rien)");
  EXPECT_EQ(Profil(Defaut).Libelle, u"Profil 1");
  // Its rights and disconnection do change.
  P()->ModifierAccesTravailAFaire(Defaut, MCP_Net, true);
  P()->ModifierOptionsDeconnexionAutomatique(Defaut, true, 600);
  EXPECT_TRUE(Profil(Defaut).Autorisations[MCP_Net].AccesTravailAFaire);
  EXPECT_TRUE(Profil(Defaut).DeconnexionAuto);
  EXPECT_EQ(Profil(Defaut).DelaiDeconnexion, 600u);
}

// A whole record over the predefined profile keeps its origin and label,
// so that it cannot be made a user's profile and then deleted.
TEST_F(AutorisationsPersonnel, LeProfilPredefiniResteLui) {
  // The record is a copy of the profile with three things changed: the origin and the label must
  // be ignored, while the emptied block must be written. This tells a partial write from a refusal
  // of the whole record.
  TypeAutorisationPersonnel r = Profil(Defaut);
  r.OrigineCreation = OCAPe_Utilisateur;
  r.Libelle = u"Renommé";
  r.Autorisations[MCP_Malvero] = {};
  P()->Modifier(Defaut, r);
  EXPECT_EQ(Profil(Defaut).OrigineCreation, OCAPe_Pre_Profil1);
  EXPECT_EQ(Profil(Defaut).Libelle, u"Profil 1");
  EXPECT_EQ(Profil(Defaut).Autorisations[MCP_Malvero], TRubrique{});
  // A user's profile takes the record whole.
  const uint32_t n = Creer({}, {}, u"Avant");
  r.Libelle = u"Après";
  P()->Modifier(n, r);
  EXPECT_EQ(Profil(n).Libelle, u"Après");
}

TEST_F(AutorisationsPersonnel, LaDeconnexionDePlusieursProfils) {
  const uint32_t a = Creer({}, {}), b = Creer({}, {});
  const uint32_t LInconnu = T()->DernierIdent() + 40;
  std::vector<uint32_t> LEchecs;
  NumerosEnErreurDeResultat(
      P()->ModifierOptionsDeconnexionAutomatiqueTableau(
          std::vector<uint32_t>{a, LInconnu, b, Defaut}, true, 900, OOT_ContinuerSiErreur),
      LEchecs);
  EXPECT_EQ(LEchecs, std::vector<uint32_t>{LInconnu});
  for (uint32_t n : {a, b, Defaut}) {
    EXPECT_TRUE(Profil(n).DeconnexionAuto) << n;
    EXPECT_EQ(Profil(n).DelaiDeconnexion, 900u) << n;
  }
}

TEST_F(AutorisationsPersonnel, SupprimerPasseSesDeuxTitulairesAuProfilParDefaut) {
  essai_parametres::TTransactionsEcoleEssai LTransactions(E);
  const uint32_t LProfil = Creer({}, {}), LAutre = Creer({}, {});
  // Two holders for the profile to be deleted, and a third person on another profile as a witness
  // that only the holders are moved.
  const uint32_t a = Personnel(LProfil), b = Personnel(LProfil), c = Personnel(LAutre);
  P()->Supprimer(LProfil);
  EXPECT_FALSE(T()->ArticleExiste(LProfil));
  for (uint32_t p : {a, b})
    EXPECT_EQ(E.Base->XiPersonnel()->Article(p).NumeroAutorisation, Defaut) << p;
  EXPECT_EQ(E.Base->XiPersonnel()->Article(c).NumeroAutorisation, LAutre);
  // A single entry for both holders: the service must move them in one call, not one call per
  // person.
  EXPECT_EQ(E.Journal.De("Personnels"),
            std::vector<std::string>{"Personnels 2 vers " + std::to_string(Defaut)});

  // A refusal of the staff service undoes the whole deletion.
  TPersonnelsEssai::Refuser = true;
  EXPECT_NE(Refus([&] { P()->Supprimer(LAutre); }), "(rien)");
  EXPECT_TRUE(T()->ArticleExiste(LAutre));
  // The double had already moved this person to the default profile when it threw, so finding the
  // old profile here proves that its write was undone, and not merely that the deletion stopped.
  EXPECT_EQ(E.Base->XiPersonnel()->Article(c).NumeroAutorisation, LAutre);
  // A profile nobody holds needs no staff service.
  TPersonnelsEssai::Refuser = false;
  const uint32_t LLibre = Creer({}, {});
  // The journal still holds the moves of the two deletions above, the refused one included;
  // without this the last check would find them.
  E.Journal.Appels.clear();
  P()->Supprimer(LLibre);
  EXPECT_FALSE(T()->ArticleExiste(LLibre));
  EXPECT_TRUE(E.Journal.De("Personnels").empty());
}

// Every profile write is an administrator's: a connection that modifies
// the base (a teacher's, a staff member's) is refused, and the profile
// stays as it was.
TEST_F(AutorisationsPersonnel, SeulUnAdministrateurModifieUnProfil) {
  const uint32_t n = Creer({}, {});
  // The remote calls below are given the profile's ident, whereas the direct calls and the checks
  // use its number in the table.
  const uint32_t LIdent = T()->GetIdent(n);
  const TDeclarationService* d = nullptr;
  for (const TDeclarationService* x : ServicesDeclares())
    if (x->Nom == u"TServiceAutorisationPersonnel") d = x;
  // Stops the test when no declared service carries that name, since the pointer is dereferenced
  // just below.
  ASSERT_TRUE(d);
  {
    essai_structure::TAppelantDistant<S> c(E, *d, essai_structure::TConnexion::Modification);
    // The word is looked for in the message so that another failure, such as an unknown profile,
    // does not pass for a refusal of the right.
    EXPECT_NE(Refus([&] { c->ModifierSaisieAutorisee(LIdent, MCP_Net, true); }).find("refusé"),
              std::string::npos);
    EXPECT_NE(Refus([&] { c->ModifierLibelle(LIdent, u"Moi"); }).find("refusé"), std::string::npos);
  }
  EXPECT_FALSE(Profil(n).Autorisations[MCP_Net].SaisieAutorisee);
  essai_structure::TAppelantDistant<S> c(E, *d, essai_structure::TConnexion::Administrateur);
  // The same call with the same arguments as the first refused one, so the connection's right
  // alone makes the difference.
  EXPECT_EQ(Refus([&] { c->ModifierSaisieAutorisee(LIdent, MCP_Net, true); }), "(rien)");
  EXPECT_TRUE(Profil(n).Autorisations[MCP_Net].SaisieAutorisee);
}

// Every operation of the interface declares the administrators' right.
TEST(AutorisationsPersonnelContrat, CinquanteHuitOperationsDAdministrateur) {
  EXPECT_EQ(S::IID.VersTexte(), u"{C4E3E8EC-DBE6-4766-8E3E-46972CE63198}");
  const TInterfaceInvocable* i = InterfaceInvocable(S::IID);
  ASSERT_TRUE(i);
  // Asserted before the operations are read by position, so that a shorter list ends the test
  // instead of being read past its end.
  ASSERT_EQ(i->Methodes().size(), 58u);
  // Positions count from 0, so 57 is the last of the 58. These three fix points of the order: an
  // operation inserted or moved ahead of one of them shifts its name.
  EXPECT_EQ(i->Methodes()[6].Nom, u"ModifierSaisieAutorisee");
  EXPECT_EQ(i->Methodes()[55].Nom, u"ModifierRechercherCreneau");
  EXPECT_EQ(i->Methodes()[57].Nom, u"SupprimerTableau");
  for (const TInfoMethodeType& m : i->Methodes())
    EXPECT_EQ(m.Droit, u"AdministrateurOuSuperviseur") << VersUtf8(m.Nom);
}

}  // namespace test_autorisations_personnel
}  // namespace tessaron
