// The course labels, streams and teachers' functions services on a small
// school: the timetable-change marker after a change of a label a course
// carries, the label rows deleted before their label, the predefined
// labels, streams and functions protected, a deleted stream taken from its
// classes through the real classes service, and a deleted function taken
// from its teachers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "school/interfaces/people/ServiceSco_FonctionProf.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/settings/ServiceSco_Famille.h"
#include "school/interfaces/structure/ServiceSco_Filiere.h"
#include "school/interfaces/timetable/ServiceSco_EtiquetteCours.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursEtiquette.h"
#include "school/model/people/TableSco_FonctionProf.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/TablesScoAdministration.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Filiere.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_EtiquetteCours.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"
#include "school/structure/tests/EcoleEssai.h"
#include "service/base/NotificationChgtKIV.h"

namespace tessaron {
namespace essai_etiquettes {

using essai::Refus;
using essai_structure::TDouble;

// Notes the call and then deletes the rows from the table, so a test can check both that the
// deletion was asked for and that the rows are gone. The journal line holds the row count only,
// for example 1 for a single row.
class TRelationsCoursEtiquetteEssai : public TDouble,
                                      public TNonApplicable_IServiceRelationCoursEtiquette {
 public:
  TS_CLASSE(TRelationsCoursEtiquetteEssai, TDouble)
  TS_INTERFACES(IServiceRelationCoursEtiquette)
  using TDouble::TDouble;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    J->Noter("RelationCoursEtiquette.SupprimerTableau " + N(uint32_t(t.size())));
    for (uint32_t n : t) B->XiRelationCoursEtiquette()->Supprimer(n);
    return nullptr;
  }
};

class TProfesseursEssai : public TDouble, public TNonApplicable_IServiceProfesseur {
 public:
  TS_CLASSE(TProfesseursEssai, TDouble)
  TS_INTERFACES(IServiceProfesseur)
  using TDouble::TDouble;
  // Moves each listed teacher to function f and writes one journal line for the whole call: f
  // first, then the teachers in the order given. With f = 0 and teacher 7 the line ends in "0 7".
  IPtr<IResultat> ModifierFonctionProfTableau(std::span<const uint32_t> t, uint32_t f,
                                              const TypeOptionOperationTableau&) override {
    std::string s = "Professeur.ModifierFonctionProfTableau " + N(f);
    for (uint32_t n : t) {
      s += " " + N(n);
      // The record is copied, changed and written back whole, which leaves its other fields as
      // they were.
      TypeProfesseur p = B->XiProfesseur()->Article(n);
      p.NumeroFonctionProf = f;
      B->XiProfesseur()->Modifier(n, p);
    }
    J->Noter(s);
    return nullptr;
  }
};

// Counts the change marks per change number. It answers that nothing is marked and ignores
// erasures, so the counters can only grow during a test.
class TMarquesEssai : public TObjetInterfacable, public virtual INotificationChgtKIV {
 public:
  TS_CLASSE(TMarquesEssai, TObjetInterfacable)
  TS_INTERFACES(INotificationChgtKIV)
  TMarquesEssai() : TObjetInterfacable(true) {}
  void MarquerChangement(uint8_t AChangement) override { ++Nombre[AChangement]; }
  bool EstChangementMarque(uint8_t, uint8_t) override { return false; }
  bool EstChangementMarquePourUnConsommateur(uint8_t) override { return false; }
  void EffacerMarques(uint8_t) override {}
  // The index is a uint8_t, so 256 entries cover every value it can take.
  int32_t Nombre[256] = {};
};

class Etiquettes : public ::testing::Test {
 protected:
  // Both doubles and the mark counter are registered before the labels service is asked for.
  Etiquettes() {
    essai_structure::InscrireDouble<IServiceRelationCoursEtiquette, TRelationsCoursEtiquetteEssai>(
        &E.Proxies, &*E.Base, &E.Journal);
    essai_structure::InscrireDouble<IServiceProfesseur, TProfesseursEssai>(&E.Proxies, &*E.Base,
                                                                           &E.Journal);
    Inscriptions.Ajouter(INotificationChgtKIV::IID, Marques);
    S = E.Service<IServiceEtiquetteCours>();
  }
  ~Etiquettes() override { S = nullptr; }
  // Writes the row straight into the table, without the service, so that a test can also give a
  // predefined origin. Returns the new row's number.
  uint32_t Etiquette(const char16_t* ARaison,
                     TypeOrigineCreationEtiquetteCours AOrigine = OCEC_Utilisateur) {
    TypeEtiquetteCours r;
    E.Base->XiEtiquetteCours()->ValeursParDefaut(r);
    r.Raison = ARaison;
    r.OrigineCreation = AOrigine;
    return E.Base->XiEtiquetteCours()->CreerArticle(r);
  }
  // The label put on a course for week 3.
  uint32_t Porter(uint32_t AEtiquette) {
    TypeCours c;
    E.Base->XiCours()->ValeursParDefaut(c);
    // The number returned is that of the row joining course and label, not that of the course; the
    // deletion test looks this row up afterwards.
    TypeRelationCoursEtiquette r{0, E.Refs.Creer(E.Base->XiCours(), c), AEtiquette, 3};
    return E.Base->XiRelationCoursEtiquette()->CreerArticle(r);
  }

  // Declared first because the constructor and the helpers work through it, and because members
  // are destroyed in reverse order: S goes first, then the registrations, then the counter they
  // refer to, and the school last.
  essai_structure::TEcoleEssai E;
  IPtr<TMarquesEssai> Marques = Nouveau<TMarquesEssai>();
  TInscriptionExtensions Inscriptions;
  IPtr<IServiceEtiquetteCours> S;
};

TEST_F(Etiquettes, TheMarkerFollowsChangesOfALabelACourseCarries) {
  const uint32_t e = Etiquette(u"Libre");
  // No course carries the label yet, so this change must not mark anything and the counter stays
  // at 0.
  S->ModifierRaison(e, u"Seule");
  EXPECT_EQ(Marques->Nombre[0], 0);
  Porter(e);
  // From here a course carries the label. Four calls follow, on the reason, the code, one text and
  // the whole record, and the counter of change 0 must end at 4.
  S->ModifierRaison(e, u"Portée");
  S->ModifierCode(e, u"P");
  S->ModifierLibelle(e, TypeGenreRessource::Professeur, u"Prof absent");
  // A copy of the row as it stands after the three changes, so the model still carries the code
  // and the teachers' text that are checked below.
  TypeEtiquetteCours m = E.Base->XiEtiquetteCours()->Article(e);
  m.Raison = u"Modèle";
  S->ModifierSurModele(e, m);
  EXPECT_EQ(Marques->Nombre[0], 4);
  const TypeEtiquetteCours& r = E.Base->XiEtiquetteCours()->Article(e);
  EXPECT_EQ(r.Raison, u"Modèle");
  EXPECT_EQ(r.Code, u"P");
  EXPECT_EQ(r.Libelles[TypeGenreRessource::Professeur], u"Prof absent");
  EXPECT_EQ(r.Libelles[TypeGenreRessource::Classe], u"");
}

TEST_F(Etiquettes, DeletionTakesTheRowsFirstAndSparesThePredefined) {
  const uint32_t e = Etiquette(u"Libre");
  const uint32_t l = Porter(e);
  S->Supprimer(e);
  // The whole journal is compared, so exactly one call with one row is accepted.
  EXPECT_EQ(E.Journal.Appels,
            std::vector<std::string>{"RelationCoursEtiquette.SupprimerTableau 1"});
  EXPECT_FALSE(E.Base->XiRelationCoursEtiquette()->ArticleExiste(l));
  EXPECT_FALSE(E.Base->XiEtiquetteCours()->ArticleExiste(e));
  const uint32_t p = Etiquette(u"Annulé", OCEC_Pre_Annule);
  // The protection is set on the table for this row, as a step apart from the origin given at
  // creation.
  E.Base->XiEtiquetteCours()->MarquerNonSupprimable(p);
  // Refus gives the text of a refusal, or "(rien)" when the call goes through; any other text
  // therefore means the deletion was refused.
  EXPECT_NE(Refus([&] { S->Supprimer(p); }), "(rien)");
  EXPECT_TRUE(E.Base->XiEtiquetteCours()->ArticleExiste(p));
  // Changed, though.
  S->ModifierRaison(p, u"Annulé !");
  EXPECT_EQ(E.Base->XiEtiquetteCours()->Article(p).Raison, u"Annulé !");
  // The number lies 50 past the last label created here and has no row, so the call is refused.
  EXPECT_EQ(Refus([&] { S->ModifierRaison(p + 50, u"x"); }), "Article inexistant");
}

TEST_F(Etiquettes, ADeletedStreamLeavesItsClassesWithout) {
  IPtr<IServiceFiliere> f = E.Service<IServiceFiliere>();
  uint32_t LFiliere = 0;
  f->Creer(Lycee, u"1G", u"Première générale", LFiliere);
  TypeClasse k;
  E.Base->XiClasse()->ValeursParDefaut(k);
  k.Nom = u"1A";
  k.NumeroFiliere = LFiliere;
  const uint32_t LClasse = E.Refs.Creer(E.Base->XiClasse(), k);
  f->Supprimer(LFiliere);
  // 0 in NumeroFiliere is a class without a stream: a stream in use can be deleted, and the class
  // itself stays.
  EXPECT_EQ(E.Base->XiClasse()->Article(LClasse).NumeroFiliere, 0u);
  EXPECT_FALSE(E.Base->XiFiliere()->ArticleExiste(LFiliere));
}

TEST_F(Etiquettes, PredefinedStreamsKeepTheirRecordButNotTheirLabels) {
  IPtr<IServiceFiliere> f = E.Service<IServiceFiliere>();
  TypeFiliere r;
  E.Base->XiFiliere()->ValeursParDefaut(r);
  // The origin is what marks this stream as predefined; no protection is put on the table here,
  // unlike in the label and function tests.
  r.OrigineCreation = OCF_Pre_College_6eme;
  r.LibelleCourt = u"6E";
  const uint32_t p = E.Base->XiFiliere()->CreerArticle(r);
  TypeFiliere m = r;
  m.LibelleLong = u"autre";
  // Only the long label differs from the stored row, yet the whole-record change is refused. The
  // short label has a call of its own, which is accepted below.
  EXPECT_NE(Refus([&] { f->Modifier(p, m); }), "(rien)");
  EXPECT_NE(Refus([&] { f->Supprimer(p); }), "(rien)");
  f->ModifierLibelleCourt(p, u"6EME");
  EXPECT_EQ(E.Base->XiFiliere()->Article(p).LibelleCourt, u"6EME");
  EXPECT_EQ(E.Base->XiFiliere()->Article(p).LibelleLong, u"");
}

TEST_F(Etiquettes, ADeletedFunctionIsTakenFromItsTeachers) {
  IPtr<IServiceFonctionProf> s = E.Service<IServiceFonctionProf>();
  uint32_t LFonction = 0, LPredefinie = 0;
  s->Creer(TypeOrigineCreationFonctionProf::OCFP_Utilisateur, u"Tuteur", LFonction);
  s->Creer(TypeOrigineCreationFonctionProf::OCFP_Pre_Enseignement, u"Enseignement", LPredefinie);
  // The test protects the number in the functions table itself, once Creer has given it.
  E.Base->XiFonctionProf()->AjouterNumeroProtege(LPredefinie);
  TypeProfesseur p;
  E.Base->XiProfesseur()->ValeursParDefaut(p);
  p.NumeroFonctionProf = LFonction;
  const uint32_t LProf = E.Refs.Creer(E.Base->XiProfesseur(), p);
  s->Supprimer(LFonction);
  // One call is expected, giving function 0 to the single teacher who held the deleted function.
  EXPECT_EQ(E.Journal.Appels, std::vector<std::string>{"Professeur.ModifierFonctionProfTableau 0 " +
                                                       std::to_string(LProf)});
  EXPECT_FALSE(E.Base->XiFonctionProf()->ArticleExiste(LFonction));
  EXPECT_NE(Refus([&] { s->Supprimer(LPredefinie); }), "(rien)");
  EXPECT_NE(Refus([&] { s->ModifierLibelle(LPredefinie, u"x"); }), "(rien)");
  EXPECT_EQ(E.Base->XiFonctionProf()->Article(LPredefinie).Libelle, u"Enseignement");
}

}  // namespace essai_etiquettes
}  // namespace tessaron

namespace tessaron {
namespace essai_familles {

using essai::Refus;

class Familles : public ::testing::Test {
 protected:
  // S is initialised from E, which works because E is declared before S: members are built in the
  // order of their declaration.
  Familles() : S(E.Service<IServiceFamille>()) {}
  ~Familles() override { S = nullptr; }
  uint32_t Famille(std::initializer_list<TypeGenreFamille> AGenres) {
    uint32_t n = 0;
    S->Creer(u"F", TypeGenresFamille(AGenres), n);
    return n;
  }
  // Returns a copy read afresh from the table on each call, so a check sees what was stored.
  TypeGenresFamille Genres(uint32_t f) { return E.Base->XiFamille()->Article(f).GenresFamille; }
  void Membre(uint32_t f, TypeGenreFamille g) {
    TypeSousFamille LSous;
    // The name takes the current number of subfamilies plus one, so successive members in a test
    // get different names.
    LSous.Nom = u"Sous-famille " + U(std::to_string(E.Base->XiSousFamille()->NbArticles() + 1));
    LSous.NumeroFamille = f;
    // The element's number is still 0 here. Completer fills it in before the row is written, so
    // those two calls must keep their order.
    TypeRelationFamille r{0, 0, f, E.Base->XiSousFamille()->CreerArticle(LSous), g};
    // The element: a shared row of its kind's table.
    E.Refs.Completer(E.Base->XiRelationFamille(), &r);
    E.Base->XiRelationFamille()->CreerArticle(r);
  }

  essai_structure::TEcoleEssai E;
  IPtr<IServiceFamille> S;
};

TEST_F(Familles, TheLastKindStays) {
  const uint32_t f = Famille({FAM_Classe});
  // Asked alone, the removal of the last kind is quietly ignored: an exception here would fail the
  // test. The same removal through ModifierGenres raises a refusal, even with
  // OOT_ContinuerSiErreur.
  S->EnleverGenre(f, FAM_Classe);
  EXPECT_EQ(Genres(f), TypeGenresFamille({FAM_Classe}));
  EXPECT_EQ(Refus([&] {
              S->ModifierGenres(f, {}, TypeGenresFamille({FAM_Classe}), OOT_ContinuerSiErreur);
            }),
            "Modification impossible");
  EXPECT_EQ(Genres(f), TypeGenresFamille({FAM_Classe}));
  // A kind already held, then the value 9 cast into the enumeration: neither call raises anything
  // and the set stays the same.
  S->AjouterGenre(f, FAM_Classe);
  S->AjouterGenre(f, static_cast<TypeGenreFamille>(9));
  EXPECT_EQ(Genres(f), TypeGenresFamille({FAM_Classe}));
}

TEST_F(Familles, AKindAMemberHoldsIsNotRemoved) {
  const uint32_t f = Famille({FAM_Classe, FAM_Salle});
  Membre(f, FAM_Salle);
  // An addition and a removal are asked together. The removal is refused because a member holds
  // FAM_Salle, and the addition of FAM_Cours is dropped with it, as the unchanged set shows.
  EXPECT_EQ(Refus([&] {
              S->ModifierGenres(f, TypeGenresFamille({FAM_Cours}), TypeGenresFamille({FAM_Salle}),
                                OOT_AnnulerSiErreur);
            }),
            "Modification impossible");
  EXPECT_EQ(Genres(f), TypeGenresFamille({FAM_Classe, FAM_Salle}));
  // No member holds FAM_Classe, so both halves apply: {Classe, Salle} plus Cours, less Classe,
  // gives {Salle, Cours}.
  S->ModifierGenres(f, TypeGenresFamille({FAM_Cours}), TypeGenresFamille({FAM_Classe}),
                    OOT_AnnulerSiErreur);
  EXPECT_EQ(Genres(f), TypeGenresFamille({FAM_Salle, FAM_Cours}));
}

}  // namespace essai_familles
}  // namespace tessaron
