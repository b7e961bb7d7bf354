// The transfer of a course's arrangements: what AjouterInfos gathers (and
// changes) from a history source with and without the split flag, what
// EffectuerTransfert gives the target, and the check that the caller's
// transaction is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/courses/tests/FractionnementEssai.h"
#include "school/engine/TransfertCours.h"
#include "school/model/timetable/TableSco_EtiquetteCours.h"
#include "school/model/timetable/TableSco_MemoCours.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"

namespace tessaron {
namespace essai_transfert_cours {
namespace {

// Fixture shared by the transfer tests. It keeps one transaction open on the base for the whole
// test, because AjouterInfos insists on running inside one, and rolls it back at the end. The
// helpers write labels, memos, cancellations and absences straight into the tables; the tests then
// compare what the transfer object holds, what the base holds and which calls the journal
// recorded.
class TransfertCours : public ::testing::Test, public TBaseFractEssai {
 public:
  // Member initialisers run before this body, so the labels L1 and L2 are created before the
  // transaction opens.
  TransfertCours() { Transaction = Base->DebuterTransaction(0); }
  ~TransfertCours() override {
    // Runs before the members and the base class are destroyed, so the base is still there to take
    // the rollback.
    if (Transaction) Transaction->Rollback();
  }
  uint32_t Etiquette(const UString& ARaison) {
    TypeEtiquetteCours e;
    // The defaults come first: called after the assignments, this could overwrite them.
    Base->XiEtiquetteCours()->ValeursParDefaut(e);
    e.Raison = ARaison;
    e.Code = ARaison;
    return Base->XiEtiquetteCours()->CreerArticle(e);
  }
  // A label is attached to a single week number, unlike a memo or a cancellation, which covers a
  // set of weeks.
  void Etiqueter(uint32_t ACours, uint32_t AEtiquette, uint32_t ASemaine) {
    TypeRelationCoursEtiquette r;
    r.NumeroCours = ACours;
    r.NumeroEtiquetteCours = AEtiquette;
    r.Semaine = ASemaine;
    Base->XiRelationCoursEtiquette()->CreerArticle(r);
  }
  void Memo(uint32_t ACours, const UString& ALibelle, const TypeDomaine& ADomaine) {
    TypeMemoCours m;
    m.NumeroCours = ACours;
    m.Libelle = ALibelle;
    m.Domaine = ADomaine;
    Base->XiMemoCours()->CreerArticle(m);
  }
  uint32_t Annulation(uint32_t ACours, TypeCauseAnnulationCours ACause,
                      const TypeDomaine& ADomaine) {
    TypeAnnulationCours a;
    a.NumeroCours = ACours;
    a.GenreCauseAnnulation = ACause;
    // Only an absence gets a cause number here, from an absence made on the spot; the other causes
    // keep the record's initial value.
    if (ACause == cacAbsence) a.NumeroCauseAnnulation = Absence();
    a.DomaineAnnulation = ADomaine;
    return Base->XiAnnulationCours()->CreerArticle(a);
  }
  // Weeks on which ASubstitut replaces ANormal. The order of the arguments matters: a history
  // course is the substitute of its normal course, but stands on the normal side towards its own
  // substitutes.
  TypeDomaine Substitution(uint32_t ANormal, uint32_t ASubstitut) {
    return Base->XiRelationCoursSubstitut()->DomaineSubstitution(ANormal, ASubstitut);
  }
  // A history source over weeks 1-40 with a call register in week 3, labels
  // in weeks 5 and 20, memos in weeks 4-6 and 15-16 and an empty one.
  uint32_t SourceHistorique() {
    const uint32_t h = Historique(1, 40, 1, 40);
    // The whole record is read, changed and written back, so the other fields keep their values.
    TypeCours c = Lire(h);
    c.DomaineAppel = SemainesDe(3, 3);
    c.DomaineAppelSaisieProf = SemainesDe(3, 3);
    Ecrivain->DoModifierCours(h, c);
    // One label and one memo fall inside D (weeks 1-10), the others outside. The empty memo in
    // week 2 is inside D too, so its absence from the results comes from its empty text and not
    // from its weeks.
    Etiqueter(h, L1, 5);
    Etiqueter(h, L2, 20);
    Memo(h, u"m1", SemainesDe(4, 6));
    Memo(h, u"", SemainesDe(2, 2));
    Memo(h, u"m3", SemainesDe(15, 16));
    return h;
  }

  IPtr<ITransactionBase> Transaction;
  const uint32_t L1 = Etiquette(u"L1"), L2 = Etiquette(u"L2");
  const TypeDomaine D = SemainesDe(1, 10);
};

// The relation to k and the manual cancellation are there on purpose: both meet D, so the empty
// lists at the end come from the split flag being false, not from a lack of data.
TEST_F(TransfertCours, SansFractionnementHistoriqueDonneEtiquettesMemosCahiersAppels) {
  const uint32_t h = SourceHistorique();
  const uint32_t k = Normal(1, 40, 1, 40);
  RelationSubstitut(k, h, SemainesDe(1, 40));
  Annulation(h, cacManuelle, SemainesDe(1, 5));
  TInfosTransfertCours t(&*Base);
  t.AjouterInfos(h, D, false, 0);

  EXPECT_EQ(t.StatutSource(), TypeStatutCours::EnseignementHistorique);
  EXPECT_EQ(t.Etiquettes().GetValeur(5), L1);
  EXPECT_EQ(t.Etiquettes().GetValeur(20), 0u);
  EXPECT_EQ(t.LibellesMemos(), std::vector<UString>{u"m1"});
  EXPECT_EQ(t.DomainesMemos(), std::vector<TypeDomaine>{SemainesDe(4, 6)});
  // Gathering alone already changes the source: the memo's weeks within D are taken off it, before
  // any target is known.
  EXPECT_EQ(AppelsCommencantPar("Memo.Enlever"),
            std::vector<std::string>{"Memo.Enlever " + std::to_string(h) + " [4..6]"});
  EXPECT_EQ(t.CahiersDetaches(), (std::vector<uint32_t>{70, 71}));
  EXPECT_EQ(t.DomaineAppel(), SemainesDe(3, 3));
  EXPECT_EQ(t.DomaineAppelSaisieProf(), SemainesDe(3, 3));
  EXPECT_TRUE(t.NormauxHistorises().empty());
  EXPECT_TRUE(t.Substituts().empty());
  EXPECT_TRUE(t.Annulations().empty());
  // Without the split the relation keeps all 40 weeks; FractionnementHistorique finds it cut to
  // 11-40.
  EXPECT_EQ(Substitution(k, h), SemainesDe(1, 40));
}

// A normal source detaches nothing and keeps its memos.
TEST_F(TransfertCours, SourceNormale) {
  const uint32_t c = Normal(1, 40, 1, 40);
  Memo(c, u"m", SemainesDe(1, 2));
  TInfosTransfertCours t(&*Base);
  // The split flag is true here, yet nothing is detached: the source's status decides that, not
  // the flag.
  t.AjouterInfos(c, D, true, 0);
  EXPECT_EQ(t.LibellesMemos(), std::vector<UString>{u"m"});
  EXPECT_TRUE(AppelsCommencantPar("Memo.Enlever").empty());
  EXPECT_TRUE(AppelsCommencantPar("CahierDeTexte").empty());
  EXPECT_TRUE(t.CahiersDetaches().empty());
}

// During a split: the relations of the history source, reduced in the base
// and kept over D; its cancellations kept when their cause is the course's
// own; all of it rebuilt on a history target, absences excepted.
TEST_F(TransfertCours, FractionnementHistorique) {
  const uint32_t h = SourceHistorique();
  const uint32_t k = Normal(1, 40, 1, 40);
  RelationSubstitut(k, h, SemainesDe(1, 40));
  // Three positions relative to D: the first substitute is the one passed to AjouterInfos as to be
  // ignored, the second runs past week 10 and must be cut, the third lies wholly inside.
  const uint32_t ignore = Cours(TypeStatutCours::EnseignementRemplacement, 1, 20, 1, 20);
  const uint32_t coupe = Cours(TypeStatutCours::EnseignementRemplacement, 5, 20, 5, 20);
  const uint32_t dedans = Cours(TypeStatutCours::EnseignementRemplacement, 2, 4, 2, 4);
  RelationSubstitut(h, ignore, SemainesDe(1, 20));
  RelationSubstitut(h, coupe, SemainesDe(5, 20));
  RelationSubstitut(h, dedans, SemainesDe(2, 4));
  Annulation(h, cacAbsence, SemainesDe(1, 5));
  Annulation(h, cacManuelle, SemainesDe(3, 15));
  Annulation(h, cacJourFerie, SemainesDe(7, 7));

  TInfosTransfertCours t(&*Base);
  t.AjouterInfos(h, D, true, ignore);

  ASSERT_EQ(t.NormauxHistorises().size(), 1u);
  EXPECT_EQ(t.NormauxHistorises()[0].Domaine, D);
  // Weeks 1-40 less D leave 11-40 in the base, while the object keeps 1-10 for the target.
  EXPECT_EQ(Substitution(k, h), SemainesDe(11, 40));

  ASSERT_EQ(t.Substituts().size(), 3u);
  std::vector<std::string> LSubstituts;
  for (const TypeRelationCoursSubstitut& r : t.Substituts())
    LSubstituts.push_back(std::to_string(r.NumeroCoursSubstitut) + " " +
                          DomaineFractEssai(r.Domaine));
  // The part of the cut substitute within D is a new course with its own number, so the number is
  // read from the result. The entries follow the order in which the relations were created.
  const uint32_t LCoupe = t.Substituts()[1].NumeroCoursSubstitut;
  EXPECT_NE(LCoupe, coupe);
  EXPECT_EQ(LSubstituts, (std::vector<std::string>{std::to_string(ignore) + " []",
                                                   std::to_string(LCoupe) + " [5..10]",
                                                   std::to_string(dedans) + " [2..4]"}));
  // A single split: the substitute on weeks 2-4 moves whole, and the ignored one is not split
  // although it also runs past week 10.
  EXPECT_EQ(AppelsCommencantPar("Substitut.FractionnerSubstitut"),
            std::vector<std::string>{"Substitut.FractionnerSubstitut " + std::to_string(coupe) +
                                     " [5..10] " + std::to_string(h)});
  // The ignored substitute still loses D in the base, 1-20 becoming 11-20; only its gathered entry
  // is empty.
  EXPECT_EQ(Substitution(h, ignore), SemainesDe(11, 20));
  EXPECT_TRUE(Substitution(h, dedans).EstVide());

  std::vector<std::string> LAnnulations;
  for (const TypeAnnulationCours& a : t.Annulations())
    LAnnulations.push_back(std::to_string(int(a.GenreCauseAnnulation)) + " " +
                           DomaineFractEssai(a.DomaineAnnulation));
  // Causes that are not carried over stay in the list with no weeks. The manual one is cut to D:
  // 3-15 gives 3-10.
  EXPECT_EQ(LAnnulations, (std::vector<std::string>{std::to_string(int(cacAbsence)) + " []",
                                                    std::to_string(int(cacManuelle)) + " [3..10]",
                                                    std::to_string(int(cacJourFerie)) + " []"}));
  EXPECT_EQ(Base->XiAnnulationCours()->ListerAnnulationsDuCours(h).size(), 3u)
      << "not removed from the source";

  // The target's class is absent in week 4 at its place: cancelled for
  // that absence, not for the source's.
  const uint32_t cible = Historique(1, 10, 1, 10);
  const uint32_t classe = Classe();
  Relier(cible, TypeGenreRessource::Classe, classe, D);
  const uint32_t absence = Absence(classe, 4, 2, 3);
  // From here the journal shows only what EffectuerTransfert does, without the calls made while
  // gathering.
  Journal.Appels.clear();
  t.EffectuerTransfert(cible, D);
  EXPECT_EQ(
      AppelsCommencantPar("Substitut.AnnulerCours"),
      std::vector<std::string>{"Substitut.AnnulerCours " + std::to_string(cible) + " [4] " +
                               std::to_string(int(cacAbsence)) + " " + std::to_string(absence)});
  EXPECT_EQ(Substitution(k, cible), D);
  EXPECT_EQ(Substitution(cible, LCoupe), SemainesDe(5, 10));
  EXPECT_EQ(Substitution(cible, dedans), SemainesDe(2, 4));
  // An entry emptied during gathering creates no relation on the target.
  EXPECT_TRUE(Substitution(cible, ignore).EstVide());
  EXPECT_EQ(AppelsCommencantPar("Annulation.Ajouter"),
            std::vector<std::string>{"Annulation.Ajouter " + std::to_string(cible) + " " +
                                     std::to_string(int(cacManuelle)) + " [3..10]"});
  // The replacement covers all the transferred weeks, 1-10, while the memo keeps its own, 4-6.
  EXPECT_EQ(
      AppelsCommencantPar("Memo.Remplacer"),
      std::vector<std::string>{"Memo.Remplacer " + std::to_string(cible) + " [1..10] m1[4..6]"});
  EXPECT_EQ(AppelsCommencantPar("CahierDeTexte.Rattacher"),
            (std::vector<std::string>{"CahierDeTexte.Rattacher 70 " + std::to_string(cible),
                                      "CahierDeTexte.Rattacher 71 " + std::to_string(cible)}));
  EXPECT_EQ(Lire(cible).DomaineAppel, SemainesDe(3, 3));
  EXPECT_EQ(Lire(cible).DomaineAppelSaisieProf, SemainesDe(3, 3));
}

// The forced normal course stands for every rebuilt relation; an existing
// relation gains the weeks.
TEST_F(TransfertCours, CoursNormalForce) {
  const uint32_t h = Historique(1, 40, 1, 40);
  const uint32_t k = Normal(1, 40, 1, 40), force = Normal(1, 40, 1, 40);
  RelationSubstitut(k, h, SemainesDe(1, 40));
  const uint32_t cible = Historique(1, 40, 1, 40);
  // Week 30 lies outside D, so finding it afterwards shows that the existing relation was extended
  // and not replaced.
  RelationSubstitut(force, cible, SemainesDe(30, 30));
  TInfosTransfertCours t(&*Base, force);
  t.AjouterInfos(h, D, true, 0);
  t.EffectuerTransfert(cible, D);
  EXPECT_EQ(Substitution(force, cible), D + SemainesDe(30, 30));
  EXPECT_TRUE(Substitution(k, cible).EstVide());
}

// Labels move between courses of the same side only; memos are replaced on
// a substitute-like target only.
TEST_F(TransfertCours, EtiquettesEtMemosSelonLesStatuts) {
  struct Cas {
    const char* nom;
    TypeStatutCours source, cible;
    bool etiquette, memos;
  } cas[] = {
      {"substitut vers substitut", TypeStatutCours::EnseignementRemplacement,
       TypeStatutCours::EnseignementRemplacement, true, true},
      {"normal vers substitut", TypeStatutCours::EnseignementNormal,
       TypeStatutCours::EnseignementRemplacement, false, true},
      {"substitut vers normal", TypeStatutCours::EnseignementRemplacement,
       TypeStatutCours::EnseignementNormal, false, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    // The journal is shared by the cases; without this, calls of an earlier case would be counted
    // again.
    Journal.Appels.clear();
    const uint32_t s = Cours(k.source, 1, 40, 1, 40);
    Etiqueter(s, L1, 5);
    const uint32_t c = Cours(k.cible, 1, 40, 1, 40);
    TInfosTransfertCours t(&*Base);
    t.AjouterInfos(s, D, false, 0);
    t.EffectuerTransfert(c, D);
    EXPECT_EQ(Base->XiRelationCoursEtiquette()->EtiquetteDuCoursEnSemaine(c, 5),
              k.etiquette ? L1 : 0u);
    // The flag converts to 1 or 0, so exactly one call is expected or none. The sources have no
    // memo: a substitute target is still asked to replace its memos, with nothing to carry.
    EXPECT_EQ(AppelsCommencantPar("Memo.Remplacer").size(), size_t(k.memos));
  }
}

// Absence by absence in increasing number, over the weeks each meets the
// course at its place; none outside the weeks or the place.
TEST_F(TransfertCours, AnnulerPourAbsences) {
  const uint32_t h = Historique(1, 40, 1, 40);
  const uint32_t classe = Classe();
  Relier(h, TypeGenreRessource::Classe, classe, SemainesDe(1, 40));
  // The course holds places 2 and 3. The first absence, on places 0-2, touches only its first
  // place; the second, on 3-5, only its last. The lower number has the later week, so the expected
  // order 6 then 3 proves sorting by absence number and not by week.
  const uint32_t a1 = Absence(classe, 6, 0, 2), a2 = Absence(classe, 3, 3, 5);
  // At the right place but in week 12, beyond D; the next one is in week 5, within D, but on
  // places 8-9.
  Absence(classe, 12, 2, 3);
  Absence(classe, 5, 8, 9);
  TypePlaceEtDuree p;
  p.Place = 2;
  p.Duree = 2;
  p.Domaine = D;
  AnnulerPourAbsences(&*Base, h, p);
  const std::string n = std::to_string(h) + " ",
                    cause = " " + std::to_string(int(cacAbsence)) + " ";
  EXPECT_EQ(AppelsCommencantPar("Substitut.AnnulerCours"),
            (std::vector<std::string>{
                "Substitut.AnnulerCours " + n + "[6]" + cause + std::to_string(a1),
                "Substitut.AnnulerCours " + n + "[3]" + cause + std::to_string(a2)}));
}

// Uses a plain TEST, since the fixture would open the very transaction whose absence is checked.
// In a build with NDEBUG the macro just runs the call and expects no death.
TEST(TransfertCoursHorsTransaction, DetecteEnDebug) {
  TBaseFractEssai b;
  const uint32_t h = b.Historique(1, 40, 1, 40);
  TInfosTransfertCours t(&*b.Base);
  EXPECT_DEBUG_DEATH(t.AjouterInfos(h, SemainesDe(1, 10), false, 0), "outside a transaction");
}

}  // namespace
}  // namespace essai_transfert_cours
}  // namespace tessaron
