// The placement of meetings in their session's day: the window, the locks
// and their options, the meetings pushed out of the way over the new length,
// the lengths changed, and the session-wide moves after the session's start
// moves (a meeting shifted out of the new window or before midnight is
// unplaced).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/services/tests/RencontresEssai.h"

namespace tessaron {
namespace essai_rencontres {
namespace {

using essai::Refus;

// Both flags false give the set as it is default-built, with neither permission included.
TypeOptionsPoseRencontre Options(bool ADeposer, bool ADeplacer) {
  TypeOptionsPoseRencontre o;
  // Lets a locked meeting be unplaced, whether it is the one given to Placer with the state APoser
  // or a neighbour in the way. It does not cover a move: locked at 1020 and sent to 1050 with this
  // option alone, the meeting stays.
  if (ADeposer) o.Inclure(cRencontreDeposerVerrous);
  // Lets a locked meeting change its place and stay locked, as in the case that goes from 1020 to
  // 1050.
  if (ADeplacer) o.Inclure(cRencontreDeplacerVerrous);
  return o;
}

// gtest builds a new fixture for each test, so each starts with its own school, its own session
// and no meeting.
class Placement : public TEcoleRencontres {};

// Meeting a, and b of the same teacher when given (its place 0: none), in
// the session 17:00 to 19:00 (1020 to 1140); a is placed, then both read.
TEST_F(Placement, CasDuPlacer) {
  // A Duree of 0 asks Placer to keep the stored length: the first case passes 0 and still reads 15
  // minutes. BApres is compared only when b exists, so it stays empty in the other cases.
  struct Cas {
    const char* Nom;
    uint32_t APlace, ADuree;
    EC AEtat;
    uint32_t BPlace, BDuree;
    EC BEtat;
    EC Etat;
    uint32_t Place, Duree;
    bool Deposer, Deplacer;
    bool Attendu;
    std::string AApres, BApres;
  };
  // The state of a meeting without a place. It serves as the unchanged state when a placement is
  // refused, and as the result when the locked meeting is unplaced.
  const std::string Libre = Etat(1440, 15, EC::APoser);
  // The window includes its end: 1125 + 15 = 1140 is accepted, 1126 + 15 = 1141 and a start at
  // 1019 are refused. Two meetings are in each other's way only if they really overlap: 1020 + 15
  // = 1035 leaves a neighbour at 1035 alone, while 1045 + 30 = 1075 covers the one at 1050. A
  // neighbour pushed out takes the length of the placed meeting, so b goes from 15 to 30 minutes.
  // Locking a meeting at the place it already has skips the search for neighbours, so the overlap
  // at 1025 remains.
  const Cas LCas[] = {
      {"même état, place et durée", 1020, 15, EC::Pose, 0, 0, EC::Pose, EC::Pose, 1020, 0, false,
       false, true, Etat(1020, 15, EC::Pose), ""},
      {"finit une minute après la fenêtre", 1440, 15, EC::APoser, 0, 0, EC::Pose, EC::Pose, 1126,
       15, false, false, false, Libre, ""},
      {"finit à la fin de la fenêtre", 1440, 15, EC::APoser, 0, 0, EC::Pose, EC::Pose, 1125, 15,
       false, false, true, Etat(1125, 15, EC::Pose), ""},
      {"commence avant la fenêtre", 1440, 15, EC::APoser, 0, 0, EC::Pose, EC::Pose, 1019, 15, false,
       false, false, Libre, ""},
      {"verrouillée, déposée sans option", 1020, 15, EC::Impose, 0, 0, EC::Pose, EC::APoser, 1440,
       0, false, false, false, Etat(1020, 15, EC::Impose), ""},
      {"verrouillée, déposée avec l'option", 1020, 15, EC::Impose, 0, 0, EC::Pose, EC::APoser, 1440,
       0, true, false, true, Libre, ""},
      {"verrouillée, déplacée sans option", 1020, 15, EC::Impose, 0, 0, EC::Pose, EC::Impose, 1050,
       0, true, false, false, Etat(1020, 15, EC::Impose), ""},
      {"verrouillée, déplacée avec l'option", 1020, 15, EC::Impose, 0, 0, EC::Pose, EC::Impose,
       1050, 0, false, true, true, Etat(1050, 15, EC::Impose), ""},
      {"verrouillée sur place sans contrôle", 1020, 15, EC::Pose, 1025, 15, EC::Pose, EC::Impose,
       1020, 0, false, false, true, Etat(1020, 15, EC::Impose), Etat(1025, 15, EC::Pose)},
      {"la gêneuse part avec la durée de la posée", 1440, 15, EC::APoser, 1050, 15, EC::Pose,
       EC::Pose, 1045, 30, false, false, true, Etat(1045, 30, EC::Pose),
       Etat(1440, 30, EC::APoser)},
      {"une gêneuse verrouillée refuse", 1440, 15, EC::APoser, 1050, 15, EC::Impose, EC::Pose, 1045,
       30, false, false, false, Libre, Etat(1050, 15, EC::Impose)},
      {"une gêneuse verrouillée part avec l'option", 1440, 15, EC::APoser, 1050, 15, EC::Impose,
       EC::Pose, 1045, 30, true, false, true, Etat(1045, 30, EC::Pose), Etat(1440, 30, EC::APoser)},
      // The way is cleared over the new length, not the stored one.
      {"rallongée, jamais sur le même professeur", 1020, 15, EC::Pose, 1040, 15, EC::Pose, EC::Pose,
       1020, 30, false, false, true, Etat(1020, 30, EC::Pose), Etat(1440, 30, EC::APoser)},
      {"contiguë, pas gênante", 1020, 15, EC::Pose, 1035, 15, EC::Pose, EC::Pose, 1020, 0, false,
       false, true, Etat(1020, 15, EC::Pose), Etat(1035, 15, EC::Pose)},
      {"placée sans place du jour", 1440, 15, EC::APoser, 0, 0, EC::Pose, EC::Pose, 1440, 0, false,
       false, false, Libre, ""},
      {"à placer à une place", 1440, 15, EC::APoser, 0, 0, EC::Pose, EC::APoser, 1050, 0, false,
       false, false, Libre, ""},
  };
  for (const Cas& c : LCas) {
    // The cases run in one test, so a failed check needs the case's name to be traced.
    SCOPED_TRACE(c.Nom);
    // A new teacher for each case keeps the meetings left in the session by earlier cases out of
    // the way of this one.
    const uint32_t p = Professeur();
    // The pupils differ between a and b, which leaves the teacher as their only link.
    const uint32_t a = Rencontre(p, Eleve(), c.APlace, c.ADuree, c.AEtat);
    const uint32_t b = c.BPlace ? Rencontre(p, Eleve(), c.BPlace, c.BDuree, c.BEtat) : 0;
    // These refusals come back as false and not as an exception, so the states can be read
    // afterwards in both outcomes.
    EXPECT_EQ(R->Placer(a, c.Etat, c.Place, c.Duree, Options(c.Deposer, c.Deplacer)), c.Attendu);
    EXPECT_EQ(Etat(a), c.AApres);
    if (b) {
      // In the refused case with a locked neighbour, this checks that b was neither unplaced nor
      // given the new length.
      EXPECT_EQ(Etat(b), c.BApres);
    }
  }
}

// The parents count as the teacher does; other meetings overlap freely.
TEST_F(Placement, LesParentsGenentLesAutresNon) {
  // Three different teachers, so the shared parent is the only thing that can link a and b.
  // Meeting c has the same place as b but shares nobody with a.
  const uint32_t r1 = Responsable();
  const uint32_t a = Rencontre(Professeur(), Eleve());
  const uint32_t b = Rencontre(Professeur(), Eleve(), 1050);
  const uint32_t c = Rencontre(Professeur(), Eleve(), 1050);
  Inviter(a, r1);
  Inviter(b, r1);
  // The stored 15 minutes are kept, so a covers 1045 to 1060 and overlaps both b and c at 1050.
  EXPECT_TRUE(R->Placer(a, EC::Pose, 1045, 0, {}));
  EXPECT_EQ(Etat(b), Etat(1440, 15, EC::APoser));
  EXPECT_EQ(Etat(c), Etat(1050, 15, EC::Pose));
}

TEST_F(Placement, FairePlaceSansEcrireLaRencontre) {
  const uint32_t p = Professeur();
  const uint32_t a = Rencontre(p, Eleve());
  const uint32_t b = Rencontre(p, Eleve(), 1060, 15, EC::Impose);
  // The interval 1050 to 1065 reaches b at 1060. As b is locked and the last argument does not
  // allow it to be pushed out, the answer is false and b keeps its place.
  EXPECT_FALSE(R->FairePlace(a, 1050, 15, false));
  EXPECT_EQ(Etat(b), Etat(1060, 15, EC::Impose));
  // Over its new length of 5 minutes the way is free.
  EXPECT_TRUE(R->FairePlace(a, 1050, 5, false));
  // The same interval with locks overridden: b is unplaced, and a itself is still not written, as
  // the last check shows.
  EXPECT_TRUE(R->FairePlace(a, 1050, 15, true));
  EXPECT_EQ(Etat(b), Etat(1440, 15, EC::APoser));
  EXPECT_EQ(Etat(a), Etat(1440, 15, EC::APoser));
}

TEST_F(Placement, VerrouillerEtDeverrouiller) {
  const uint32_t a = Rencontre(Professeur(), Eleve(), 1020);
  const uint32_t b = Rencontre(Professeur(), Eleve());
  // A number that no meeting has. Both calls must skip it without an exception.
  const uint32_t x = 9999;
  R->Verrouiller(std::vector<uint32_t>{a, b, x});
  EXPECT_EQ(Lue(a).Etat, EC::Impose);
  // Locking applies to a placed meeting only; one without a place keeps its state.
  EXPECT_EQ(Lue(b).Etat, EC::APoser);
  // The unknown number comes first here, so a loop that stopped on it would leave a locked.
  R->Deverrouiller(std::vector<uint32_t>{x, a, b});
  EXPECT_EQ(Lue(a).Etat, EC::Pose);
  EXPECT_EQ(Lue(b).Etat, EC::APoser);
}

TEST_F(Placement, ModifierDurees) {
  const uint32_t p = Professeur();
  const uint32_t libre = Rencontre(p, Eleve());
  const uint32_t fin = Rencontre(p, Eleve(), 1120);
  const uint32_t verrou = Rencontre(Professeur(), Eleve(), 1020, 15, EC::Impose);
  const uint32_t x = 9999;
  // Starts with a stray value to show that the list is emptied even when the call is refused as a
  // whole.
  std::vector<uint32_t> LRefusees{42};
  EXPECT_EQ(Refus([&] {
              R->ModifierDurees(std::vector<uint32_t>{libre, fin}, 0, LRefusees);
            }),
            "durée nulle");
  EXPECT_TRUE(LRefusees.empty());
  EXPECT_EQ(Lue(libre).Duree, 15u);

  // Here the call does not fail as a whole: the meetings that can change are written, the others
  // are returned in the order given. The unknown number is skipped and does not appear among the
  // refused ones.
  R->ModifierDurees(std::vector<uint32_t>{libre, x, fin, verrou}, 25, LRefusees);
  // 1120 + 25 leaves the window; the locked one may not change.
  EXPECT_EQ(LRefusees, (std::vector<uint32_t>{fin, verrou}));
  // A meeting without a place has no window to respect, so its new length is accepted.
  EXPECT_EQ(Etat(libre), Etat(1440, 25, EC::APoser));
  EXPECT_EQ(Etat(fin), Etat(1120, 15, EC::Pose));
  EXPECT_EQ(Etat(verrou), Etat(1020, 15, EC::Impose));
}

TEST_F(Placement, DepositionnerSessionEtHorsSession) {
  // Ends at 1140 exactly and so counts as inside, while the next one ends at 1145.
  const uint32_t dedans = Rencontre(Professeur(), Eleve(), 1125, 15, EC::Impose);
  const uint32_t dehors = Rencontre(Professeur(), Eleve(), 1130, 15, EC::Impose);
  const uint32_t avant = Rencontre(Professeur(), Eleve(), 1000, 15);
  R->DepositionnerHorsSession(Sess);
  EXPECT_EQ(Etat(dedans), Etat(1125, 15, EC::Impose));
  // Being locked protects a meeting neither here nor in DepositionnerSession below; no option is
  // asked for.
  EXPECT_EQ(Etat(dehors), Etat(1440, 15, EC::APoser));
  EXPECT_EQ(Etat(avant), Etat(1440, 15, EC::APoser));
  R->DepositionnerSession(Sess);
  EXPECT_EQ(Etat(dedans), Etat(1440, 15, EC::APoser));
  // The expected text is obtained from the table's own check, so the test holds if the wording
  // changes.
  EXPECT_EQ(Refus([&] { R->DepositionnerSession(0); }),
            Refus([&] { TCustomXi::VerifierArticleExiste(B()->XiSessionRencontre(), 0, false); }));
}

// The session 17:00 for three hours; its start moves by the shift given.
TEST_F(Placement, RecalerApresModifDebutSession) {
  struct Cas {
    const char* Nom;
    uint32_t Place, Duree;
    EC EtatAvant;
    int32_t Decalage;
    std::string Apres;
  };
  // The session runs from 1020 to 1200. A shift of 30 takes 1100 to 1130, where 20 minutes would
  // end at 1150 and run across 1140, so the meeting is unplaced; 1090 goes to 1120, ends at 1140
  // exactly and is kept. The new window is 1050 to 1230, and 1190 would end at 1240.
  const Cas LCas[] = {
      {"18:00 va à 18:30", 1080, 20, EC::Pose, 30, Etat(1110, 20, EC::Pose)},
      {"18:20 chevaucherait 19:00", 1100, 20, EC::Pose, 30, Etat(1440, 20, EC::APoser)},
      {"18:10 finit à 19:00", 1090, 20, EC::Pose, 30, Etat(1120, 20, EC::Pose)},
      {"verrouillée, suit aussi", 1080, 20, EC::Impose, 30, Etat(1110, 20, EC::Impose)},
      // The new window ends at 20:30: 20:40 for 20 minutes leaves it.
      {"quitte la nouvelle fenêtre", 1190, 20, EC::Pose, 30, Etat(1440, 20, EC::APoser)},
      // Placed before the window by hand: 10 - 30 is no minute of the day.
      {"avant minuit", 10, 20, EC::Pose, -30, Etat(1440, 20, EC::APoser)},
      {"dans la fenêtre plus large d'avant", 1050, 15, EC::Pose, -30, Etat(1020, 15, EC::Pose)},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // A fresh session for each case, since the call handles all the meetings of a session. Sess is
    // replaced because Rencontre creates in it.
    Sess = Session(1020, 180, 15);
    const uint32_t m = Rencontre(Professeur(), Eleve(), c.Place, c.Duree, c.EtatAvant);
    // The call takes the new start, not the shift, which has to come from the start still stored
    // in the session.
    R->RecalerPlaceApresModifDebutSession(Sess, uint32_t(1020 + c.Decalage));
    EXPECT_EQ(Etat(m), c.Apres);
  }
}

// Moved one at a time: the first lands on the other, which is pushed out.
TEST_F(Placement, RecalerPousseLaSuivanteDuMemeProfesseur) {
  const uint32_t p = Professeur();
  const uint32_t a = Rencontre(p, Eleve(), 1020, 15);
  const uint32_t b = Rencontre(p, Eleve(), 1035, 15);
  // A shift of 15 puts a on 1035, where b still is. Had b been moved first, to 1050, both would
  // have kept a place.
  R->RecalerPlaceApresModifDebutSession(Sess, 1035);
  EXPECT_EQ(Etat(a), Etat(1035, 15, EC::Pose));
  EXPECT_EQ(Etat(b), Etat(1440, 15, EC::APoser));
}

TEST_F(Placement, SessionInconnueNeDeplaceRien) {
  const uint32_t a = Rencontre(Professeur(), Eleve(), 1020, 15);
  // The exact messages are left open; the test only requires that each call with an unknown number
  // is refused.
  EXPECT_NE(Refus([&] { R->RecalerPlaceApresModifDebutSession(9999, 1050); }), "(rien)");
  EXPECT_NE(Refus([&] { R->DepositionnerHorsSession(9999); }), "(rien)");
  EXPECT_NE(Refus([&] { R->Placer(9999, EC::Pose, 1020, 0, {}); }), "(rien)");
  EXPECT_EQ(Etat(a), Etat(1020, 15, EC::Pose));
}

}  // namespace
}  // namespace essai_rencontres
}  // namespace tessaron

namespace tessaron {

// Declared in tessaron itself: inside the unnamed namespace it would be a different function,
// local to this file.
const TDeclarationService& DeclarationServiceRencontreDirect();

namespace essai_rencontres {
namespace {

using essai::Refus;
using essai_structure::TConnexion;

// Over the wire numbers cross as Idents; placing needs the right to modify,
// a whole session's refresh an administrator.
TEST_F(Placement, AppelsDistants) {
  const uint32_t a = Rencontre(Professeur(), Eleve(), 1020);
  const uint32_t LIdent = B()->XiRencontre()->GetIdent(a);
  const uint32_t LSession = B()->XiSessionRencontre()->GetIdent(Sess);
  // Looks for one word, so the rest of the message may vary.
  auto Refuse = [](const std::string& AMessage) {
    return AMessage.find("refusé") != std::string::npos;
  };
  {
    // The block ends this read-only caller before the one with the right to modify is opened.
    essai_structure::TAppelantDistant<IServiceRencontreDirect> c(
        E, DeclarationServiceRencontreDirect(), TConnexion::Consultation);
    EXPECT_TRUE(Refuse(Refus([&] { c->Verrouiller(std::vector<uint32_t>{LIdent}); })));
    EXPECT_TRUE(Refuse(Refus([&] { c->Placer(LIdent, EC::Pose, 1050, 0, {}); })));
  }
  essai_structure::TAppelantDistant<IServiceRencontreDirect> c(
      E, DeclarationServiceRencontreDirect(), TConnexion::Modification);
  c->Verrouiller(std::vector<uint32_t>{LIdent});
  EXPECT_EQ(Lue(a).Etat, EC::Impose);
  // The call before has locked the meeting, so moving it needs the second option here as well.
  EXPECT_TRUE(c->Placer(LIdent, EC::Impose, 1050, 0, Options(false, true)));
  EXPECT_EQ(Etat(a), Etat(1050, 15, EC::Impose));
  // The right to modify, enough for the two calls above, is not enough for this one.
  EXPECT_TRUE(Refuse(Refus([&] { c->ActualiserDeSession(LSession); })));
}

}  // namespace
}  // namespace essai_rencontres
}  // namespace tessaron
