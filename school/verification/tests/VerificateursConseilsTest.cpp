// The class-council verifiers: a council without its agenda event gets
// one (and a creation refused every time ends at the cap), unavailable
// places brought within the session, overlapping unavailabilities merged.
#include <gtest/gtest.h>

#include "school/interfaces/grading/ServiceSco_IndisponibiliteConseil.h"
#include "school/interfaces/life/ServiceSco_InternetEvenement.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/verification/tests/NotationEssai.h"

namespace tessaron {
namespace essai_notation_verifiee {
namespace {

// Creates the event straight in the table of the test base. The call is noted before the table is
// touched, so that a call listed in the journal's Echecs can be refused with nothing written.
class TEvenementsEssai : public TDouble, public TNonApplicable_IServiceInternetEvenement {
 public:
  TS_CLASSE(TEvenementsEssai, TDouble)
  TS_INTERFACES(IServiceInternetEvenement)
  using TDouble::TDouble;
  void CreerSurModele(TypeInternetEvenement& e, uint32_t& ACree) override {
    // The text noted is also the key of a refusal: council 5 gives "Evenement.Creer 5", the string
    // that CreationDEvenementToujoursRefuseeFinitAuPlafond puts in Echecs. Change both together.
    J->Noter("Evenement.Creer " + N(e.NumeroRessourceAgenda));
    ACree = B->XiInternetEvenement()->CreerArticle(e);
  }
};

class TIndisponibilitesEssai : public TDouble,
                               public TNonApplicable_IServiceIndisponibiliteConseil {
 public:
  TS_CLASSE(TIndisponibilitesEssai, TDouble)
  TS_INTERFACES(IServiceIndisponibiliteConseil)
  using TDouble::TDouble;
  void ModifierPlaces(uint32_t n, uint32_t d, uint32_t f) override {
    J->Noter("Indispo.ModifierPlaces " + N(n) + " " + N(d) + " " + N(f));
    // The record is read whole and written back with only its two places changed, so that its
    // council number survives.
    TypeIndisponibiliteConseil r = B->XiIndisponibiliteConseil()->Article(n);
    r.PlaceDebut = d;
    r.PlaceFin = f;
    B->XiIndisponibiliteConseil()->Modifier(n, r);
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    for (uint32_t n : t) {
      J->Noter("Indispo.Supprimer " + N(n));
      B->XiIndisponibiliteConseil()->DoSupprimer(n);
    }
    return nullptr;
  }
};

class VerificateursConseils : public TEcoleNotee {
 protected:
  // gtest builds the fixture anew for each test, so each has its own session. With 11 places the
  // valid ones run from 0 to 10, the bound behind the values expected in the last test.
  VerificateursConseils() {
    Inscrire<IServiceInternetEvenement, TEvenementsEssai>();
    Inscrire<IServiceIndisponibiliteConseil, TIndisponibilitesEssai>();
    TypeSessionConseil s;
    B()->XiSessionConseil()->ValeursParDefaut(s);
    s.PlacesDansSession = 11;
    Session = Refs.Creer(B()->XiSessionConseil(), s);
  }
  // Each call makes a new course, then a council that stores its number, both tied to the one
  // session of the fixture. No agenda event is made, which is the fault the first two tests start
  // from.
  uint32_t Conseil() {
    TypeConseilDeClasse c;
    B()->XiConseilDeClasse()->ValeursParDefaut(c);
    c.NumeroSession = Session;
    TypeCours LCours;
    B()->XiCours()->ValeursParDefaut(LCours);
    LCours.NumeroMatiere = Francais;
    c.NumeroCours = Refs.Creer(B()->XiCours(), LCours);
    return Refs.Creer(B()->XiConseilDeClasse(), c);
  }
  // Written to the table without the service, so that a range beyond the session, such as 12 to
  // 14, can be stored for the verifier to find. Both ends belong to the range.
  uint32_t Indisponibilite(uint32_t AConseil, uint32_t ADebut, uint32_t AFin) {
    TypeIndisponibiliteConseil r;
    r.NumeroConseil = AConseil;
    r.PlaceDebut = ADebut;
    r.PlaceFin = AFin;
    return B()->XiIndisponibiliteConseil()->CreerArticle(r);
  }
  std::pair<uint32_t, uint32_t> Places(uint32_t n) {
    const TypeIndisponibiliteConseil& r = B()->XiIndisponibiliteConseil()->Article(n);
    return {r.PlaceDebut, r.PlaceFin};
  }
  uint32_t Session = 0;
};

TEST_F(VerificateursConseils, ConseilSansEvenementEnRecoitUn) {
  // The checking turn comes first and leaves its council without an event, so the correcting turn
  // meets two such councils. The empty pass after the loop holds only if both were repaired.
  for (const bool LCorriger : {false, true}) {
    SCOPED_TRACE(LCorriger ? "correcting" : "checking");
    const uint32_t c = Conseil();
    const UString t = Passe(u"TVerificateurConseilDeClasse", LCorriger);
    EXPECT_TRUE(Contient(t, u"n'est pas référencé par un InternetEvenement")) << VersUtf8(t);
    const std::vector<uint32_t> e =
        B()->XiInternetEvenement()->ListerEvenementsDeRessource(c, GIE_ConseilDeClasse);
    ASSERT_EQ(e.size(), LCorriger ? 1u : 0u);
    if (!LCorriger) continue;
    const TypeInternetEvenement& r = B()->XiInternetEvenement()->Article(e[0]);
    EXPECT_EQ(r.Couleur, TColor(11313407));
    EXPECT_EQ(r.GenreIndividu, GIA_Administratif);
    EXPECT_FALSE(r.Publie);
    EXPECT_TRUE(Contient(t, u"Un InternetEvenement a été créé pour le conseil de classe numéro"))
        << VersUtf8(t);
  }
  // Every council has its event now: nothing more to say.
  EXPECT_TRUE(Passe(u"TVerificateurConseilDeClasse").empty());
}

TEST_F(VerificateursConseils, CreationDEvenementToujoursRefuseeFinitAuPlafond) {
  const uint32_t c = Conseil();
  // The key stays in Echecs, so each attempt fails and the council still lacks its event when the
  // rule looks again. Only the cap on corrections ends the pass.
  Journal.Echecs.insert("Evenement.Creer " + std::to_string(c));
  const UString t = Passe(u"TVerificateurConseilDeClasse");
  EXPECT_TRUE(Contient(t, u"NOMBRE MAXIMUM DE CORRECTIONS ATTEINT")) << VersUtf8(t);
}

// Places over a session of 11 (0 to 10), through the patchers' rule.
TEST_F(VerificateursConseils, PlacesRameneesDansLaSessionEtDoublonsFusionnes) {
  const uint32_t a = Conseil();
  // On council a, 2-4 and 4-6 share place 4 and become 2-6 in the first record, the second being
  // deleted; 8-9 stays, as place 7 lies between.
  const uint32_t i24 = Indisponibilite(a, 2, 4);
  const uint32_t i46 = Indisponibilite(a, 4, 6);
  const uint32_t i89 = Indisponibilite(a, 8, 9);
  const uint32_t b = Conseil();
  // Councils b and c keep their ranges apart from those of a. 10-12 begins on the last valid place
  // and is cut to 10-10.
  const uint32_t i1012 = Indisponibilite(b, 10, 12);
  const uint32_t c = Conseil();
  // 12-14 lies wholly past place 10, so nothing is left of it and the record is deleted.
  const uint32_t i1214 = Indisponibilite(c, 12, 14);
  const UString t = Regle(u"TVerificateurIndisponibiliteConseil",
                          u"VerifierPlacesEtDoublonIndisponibiliteConseil");
  EXPECT_TRUE(Contient(t, u"Suppression des doublons pour l'indisponibilitéConseil numéro " +
                              U(std::to_string(i24))))
      << VersUtf8(t);
  EXPECT_EQ(Places(i24), std::pair(2u, 6u));
  EXPECT_FALSE(B()->XiIndisponibiliteConseil()->ArticleExiste(i46));
  EXPECT_EQ(Places(i89), std::pair(8u, 9u));
  EXPECT_EQ(Places(i1012), std::pair(10u, 10u));
  EXPECT_FALSE(B()->XiIndisponibiliteConseil()->ArticleExiste(i1214));
  EXPECT_FALSE(Contient(t, u"NOMBRE MAXIMUM")) << VersUtf8(t);
}

}  // namespace
}  // namespace essai_notation_verifiee
}  // namespace tessaron
