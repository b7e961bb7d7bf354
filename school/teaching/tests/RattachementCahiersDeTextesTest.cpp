// The automatic re-attachment of detached entries to the new timetable's
// courses: the same teachers, place, subject, groups, classes and class
// parts in the entry's week; a course already holding its entry of the week
// leaves the entry detached but not failed; the trace on the model's clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/teaching/RattachementCahiersDeTextes.h"
#include "school/teaching/tests/CahierDeTexteEssai.h"

namespace tessaron {
namespace essai_cahier_de_texte {
namespace {

class RattachementsAuto : public TEcoleCahiers {
 protected:
  // The course's entries detached, then the course taken off the grid as a
  // rebuilt timetable leaves it.
  std::vector<uint32_t> Detacher(uint32_t K) {
    std::vector<uint32_t> l;
    S->DetacherCDTsDuCours(K, Semaines(1, 40), l);
    TypeCours k = B()->XiCours()->Article(K);
    k.Etat = TypeEtatCours::EnEchec;
    B()->XiCours()->Modifier(K, k);
    return l;
  }
  std::vector<uint32_t> Rattacher(const std::vector<uint32_t>& ACahiers) {
    std::vector<uint32_t> LEchecs;
    S->RattacherAutomatiquementLesCDTs(ACahiers, Semaines(1, 40), LEchecs);
    return LEchecs;
  }
  // A course of teacher P and class C at APlace, then AModifier.
  template <class F>
  uint32_t CoursDe(uint32_t P, uint32_t C, uint32_t APlace, F AModifier) {
    const uint32_t k = Cours([&](TypeCours& x) {
      x.Place = APlace;
      AModifier(x);
    });
    Relier(k, TypeGenreRessource::Professeur, P);
    Relier(k, TypeGenreRessource::Classe, C);
    return k;
  }
  uint32_t CoursDe(uint32_t P, uint32_t C, uint32_t APlace = 8) {
    return CoursDe(P, C, APlace, [](TypeCours&) {});
  }
};

TEST_F(RattachementsAuto, LeCoursQuiTientLaMemePlaceRecoitLEntree) {
  struct TCas {
    const char* Cas;
    bool Rattache;
    uint32_t Place;
    bool AutreMatiere, ClasseDePlus;
  };
  const TCas KCas[] = {
      {"même place, professeur, matière et classe", true, 8, false, false},
      {"une autre place", false, 9, false, false},
      {"une autre matière", false, 8, true, false},
      {"une classe de plus", false, 8, false, true},
  };
  for (const TCas& c : KCas) {
    SCOPED_TRACE(c.Cas);
    const uint32_t P = Prof(), C = Classe();
    const uint32_t e = Entree(CoursDe(P, C), 5);
    const std::vector<uint32_t> l = Detacher(Cahier(e).NumeroCours);
    uint32_t LMatiere = Matiere;
    if (c.AutreMatiere) {
      TypeMatiere m;
      B()->XiMatiere()->ValeursParDefaut(m);
      m.Code = U("M" + std::to_string(++FRang));
      LMatiere = E.Refs.Creer(B()->XiMatiere(), m);
    }
    const uint32_t Q = CoursDe(P, C, c.Place, [&](TypeCours& k) { k.NumeroMatiere = LMatiere; });
    if (c.ClasseDePlus) Relier(Q, TypeGenreRessource::Classe, Classe());
    EXPECT_EQ(Rattacher(l), c.Rattache ? std::vector<uint32_t>{} : l);
    EXPECT_EQ(Cahier(e).NumeroCours, c.Rattache ? Q : 0u);
    EXPECT_EQ(Cahier(e).NumeroDetachementCDT == 0, c.Rattache);
  }
}

// A detachment of two teachers goes to the course both give, not to the
// one the first gives alone.
TEST_F(RattachementsAuto, DeuxProfesseursLeCoursQuIlsDonnentEnsemble) {
  const uint32_t P1 = Prof(), P2 = Prof(), C = Classe();
  // Taught together: a lesson of two teachers carries entries so.
  const auto LEnsemble2 = [](TypeCours& k) { k.CoEnseignement = true; };
  const uint32_t K = CoursDe(P1, C, 8, LEnsemble2);
  Relier(K, TypeGenreRessource::Professeur, P2);
  const uint32_t e = Entree(K, 5);
  const std::vector<uint32_t> l = Detacher(K);
  CoursDe(P1, C);
  const uint32_t LEnsemble = CoursDe(P1, C, 8, LEnsemble2);
  Relier(LEnsemble, TypeGenreRessource::Professeur, P2);
  EXPECT_TRUE(Rattacher(l).empty());
  EXPECT_EQ(Cahier(e).NumeroCours, LEnsemble);
}

// Two entries of one week for one course: the first is attached, the
// second stays detached and is not reported; a detachment that lost its
// teachers is reported.
TEST_F(RattachementsAuto, UneSemainePriseEtUnDetachementSansProfesseur) {
  const uint32_t P = Prof(), C = Classe();
  const uint32_t e1 = Entree(CoursDe(P, C), 5);
  const uint32_t e2 = Entree(CoursDe(P, C), 5);
  const uint32_t e3 = Entree(CoursDe(P, C), 6);
  std::vector<uint32_t> l;
  for (uint32_t e : {e1, e2, e3}) {
    const std::vector<uint32_t> d = Detacher(Cahier(e).NumeroCours);
    l.insert(l.end(), d.begin(), d.end());
  }
  TXiRelationDetachementCDTRessource* tr = B()->XiRelationDetachementCDTRessource();
  for (uint32_t r : tr->ListerRelationsDuDetachement(Cahier(e3).NumeroDetachementCDT))
    if (tr->Article(r).GenreRessource == TypeGenreRessource::Professeur) tr->Supprimer(r);
  const uint32_t Q = CoursDe(P, C);
  EXPECT_EQ(Rattacher(l), std::vector<uint32_t>{e3});
  EXPECT_EQ(Cahier(e1).NumeroCours, Q);
  EXPECT_EQ(Cahier(e2).NumeroCours, 0u);
  EXPECT_NE(Cahier(e2).NumeroDetachementCDT, 0u);
}

// The model's clock: each read one millisecond after the one before.
class THorlogeEssai {
 public:
  THorlogeEssai() : FSource([this] { return TDateTime(45000.5 + FLectures++ / 86400000.0); }) {}

 private:
  int FLectures = 0;
  TSourceHeureCouranteModele FSource;
};

std::string Lire(const UString& AChemin) {
  std::ifstream f(VersUtf8(AChemin), std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST_F(RattachementsAuto, LaTraceEtSesCalculsDeRessources) {
  const uint32_t P = Prof(), C = Classe();
  const uint32_t K = CoursDe(P, C);
  const uint32_t e5 = Entree(K, 5), e6 = Entree(K, 6);
  const uint32_t LAutre = Entree(CoursDe(P, C, 9), 5);
  std::vector<uint32_t> l = Detacher(K);
  const std::vector<uint32_t> d = Detacher(Cahier(LAutre).NumeroCours);
  l.insert(l.end(), d.begin(), d.end());
  CoursDe(P, C);
  std::string LModele = (std::filesystem::temp_directory_path() / "cdtsauto-XXXXXX").string();
  ASSERT_NE(::mkdtemp(LModele.data()), nullptr);
  const UString LDossier = DepuisUtf8(LModele);
  std::vector<uint32_t> LEchecs;
  UString LChemin;
  {
    THorlogeEssai h;
    TUtilitaireScoRattachementCahiersDeTextes u(B(), LDossier);
    u.LancerTraitementAuto(l, LEchecs, Semaines(1, 40));
    LChemin = u.CheminLog();
    EXPECT_EQ(u.NombreCalculsRessources(), 4)
        << "(D, 5), (D, 6), (Q, 5), (Q, 6); no course at D''s place";
  }
  EXPECT_EQ(LEchecs, std::vector<uint32_t>{LAutre});
  EXPECT_EQ(LChemin, LDossier + u"/CDTsAuto__150323_120000000.log");
  TXiCahierDeTexte* tc = B()->XiCahierDeTexte();
  const std::string i5 = std::to_string(tc->GetIdent(e5)), i6 = std::to_string(tc->GetIdent(e6)),
                    ia = std::to_string(tc->GetIdent(LAutre));
  EXPECT_EQ(Lire(LChemin),
            "Debut LancerTraitementAuto : 15/03/23 12:00:00:001\r\n"
            "Nombre de CDTs nouvellement détachés : 3\r\n"
            " " +
                i5 + " " + i6 + " " + ia +
                "\r\n"
                "Fin PreTraitement : 00:00:00:001\r\n"
                "Fin Traitement : 00:00:00:001\r\n"
                "Duree Totale : 00:00:00:002\r\n"
                "Nombre de CDTs nouvellement détachés non rattachés: 1\r\n"
                " " +
                ia + "\r\n");
  EXPECT_EQ(std::filesystem::status(VersUtf8(LChemin)).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
  std::filesystem::remove_all(LModele);
}

// A folder the run may not write in gives no trace and the same result.
TEST_F(RattachementsAuto, SansDroitDEcrireNiTraceNiAutreResultat) {
  const uint32_t P = Prof(), C = Classe();
  const uint32_t e = Entree(CoursDe(P, C), 5);
  const std::vector<uint32_t> l = Detacher(Cahier(e).NumeroCours);
  const uint32_t Q = CoursDe(P, C);
  std::vector<uint32_t> LEchecs{99};
  TUtilitaireScoRattachementCahiersDeTextes u(B(), u"/proc/absent/Debug");
  u.LancerTraitementAuto(l, LEchecs, Semaines(1, 40));
  EXPECT_TRUE(u.CheminLog().empty());
  EXPECT_TRUE(LEchecs.empty());
  EXPECT_EQ(Cahier(e).NumeroCours, Q);
}

// A workbook service that refuses every attachment without a word.
class TCahiersMuetsEssai : public TDouble, public TNonApplicable_IServiceCahierDeTexte {
 public:
  TS_CLASSE(TCahiersMuetsEssai, TDouble)
  TS_INTERFACES(IServiceCahierDeTexte)
  using TDouble::TDouble;
  void ReporterSemaineAppelDansDomaineAppelCours(uint32_t, int32_t, uint32_t, bool) override {}
  void RattacherAuCours(uint32_t c, uint32_t, bool) override {
    J->Noter("RattacherAuCours " + N(c));
  }
};

// An attachment the service refused leaves the entry failed, not counted
// as attached.
TEST_F(RattachementsAuto, UnRattachementRefuseResteEnEchec) {
  const uint32_t P = Prof(), C = Classe();
  const uint32_t e = Entree(CoursDe(P, C), 5);
  const std::vector<uint32_t> l = Detacher(Cahier(e).NumeroCours);
  CoursDe(P, C);
  IPtr<IProxyServiceInvocable> p =
      Nouveau<essai_structure::TProxyDouble>(IServiceCahierDeTexte::IID);
  p->SetService(IPtr<IInterface>(Nouveau<TCahiersMuetsEssai>(B(), &E.Journal)));
  E.Proxies.SetProxy(IServiceCahierDeTexte::IID, p);
  std::vector<uint32_t> LEchecs;
  TUtilitaireScoRattachementCahiersDeTextes u(B());
  u.LancerTraitementAuto(l, LEchecs, Semaines(1, 40));
  EXPECT_EQ(E.Journal.De("RattacherAuCours"),
            std::vector<std::string>{"RattacherAuCours " + std::to_string(e)});
  EXPECT_EQ(LEchecs, std::vector<uint32_t>{e});
}

}  // namespace
}  // namespace essai_cahier_de_texte
}  // namespace tessaron
