// The large tables of a school whose stored form writes by slices on several
// threads: their section is the bytes of the one-thread write, with the same
// errors in the same order, and reads back as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "foundation/noyau/CalculParallele.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/tests/FormesScoEssai.h"
#include "school/forms/timetable/FormesScoRelations.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron {
namespace formes_grandes_tables {
using namespace essai;

// The threads that converted records, and whether the forms below give up
// their slices and threads (the one-thread path of the same form).
struct TConversionsNotees {
  std::mutex Verrou;
  std::set<std::thread::id> Fils;
  bool SurUnFil = false;
  void Noter() {
    const std::lock_guard v(Verrou);
    Fils.insert(std::this_thread::get_id());
  }
};
TConversionsNotees& Notees() {
  static TConversionsNotees n;
  return n;
}

// A table's own form, its conversions noted, on one thread when asked.
template <class TForme, class T, class TNet>
class TFormeNotee : public TForme {
 public:
  using TForme::TForme;
  bool ConversionLectureIsolee() const override {
    return !Notees().SurUnFil && TForme::ConversionLectureIsolee();
  }
  bool ConversionEcritureParTranches() const override {
    return !Notees().SurUnFil && TForme::ConversionEcritureParTranches();
  }
  void ConvertirDepuisNet(const TNet& s, T& m, IPtr<IErreur>& e, int32_t AMode) override {
    Notees().Noter();
    TForme::ConvertirDepuisNet(s, m, e, AMode);
  }
  void ConvertirVersNet(const T& m, TNet& s, IPtr<IErreur>& e, uint32_t ANumero,
                        int32_t AMode) override {
    Notees().Noter();
    TForme::ConvertirVersNet(m, s, e, ANumero, AMode);
  }
};

using TRelationCoursRessourceNotee =
    TFormeNotee<TNetRelationCoursRessource, TypeRelationCoursRessource,
                TypeNetRelationCoursRessource>;

// The declaration of ADeclaration's table with AForme as its current form.
TDeclarationTableStockee AvecForme(const TDeclarationTableStockee& ADeclaration,
                                   TNetBase::TConstructeurNetXi AForme) {
  TDeclarationTableStockee d = ADeclaration;
  d.FormeCourante = AForme;
  return d;
}

// A record written as it stands, with the next Ident.
template <class X, class T>
uint32_t Inserer(X* ATable, T ARecord) {
  ARecord.Ident = ATable->DernierIdent() + 1;
  ATable->SetDernierIdent(ARecord.Ident);
  return ATable->DoCreer(&ARecord);
}

// A section written, or the error tree of a failed write.
struct TSection {
  std::vector<uint8_t> Octets;
  std::string Erreurs;
};

TSection EcrireSection(TBaseFormesScoEssai& b, const UString& ANom) {
  TSection r;
  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  try {
    b.Net->GetNetTableParNom(ANom)->Serialiser(f.get(), nullptr);
  } catch (const EResultat& x) {
    r.Erreurs = ArbreErreurs(x.GetResultat());
  }
  r.Octets = LFlux.Octets();
  return r;
}

// Course-resource relations, three tables of resources and the courses they
// share, the relations in numbers above the threshold of the write by slices.
class RelationsCoursRessourceNombreuses : public ::testing::Test {
 protected:
  static constexpr uint32_t KRelations = 9000;
  void SetUp() override {
    ASSERT_GT(KRelations, 2 * 4096u);
    b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
    TBaseXiSco* x = b.Xi();
    for (uint32_t k = 0; k < 40; ++k) {
      TypeProfesseur p;
      x->XiProfesseur()->ValeursParDefaut(p);
      p.Nom = u"PROF" + DepuisUtf8(std::to_string(k));
      Ressources[0].push_back(Inserer(x->XiProfesseur(), p));
      TypeClasse c;
      x->XiClasse()->ValeursParDefaut(c);
      c.Nom = u"CLASSE" + DepuisUtf8(std::to_string(k));
      Ressources[1].push_back(Inserer(x->XiClasse(), c));
      TypeSalle s;
      x->XiSalle()->ValeursParDefaut(s);
      s.Nom = u"SALLE" + DepuisUtf8(std::to_string(k));
      Ressources[2].push_back(Inserer(x->XiSalle(), s));
    }
    const TypeCours LCours = b.Sco.CoursValide();
    for (uint32_t k = 0; k < 500; ++k) Cours.push_back(Inserer(x->XiCours(), LCours));
    const TypeGenreRessource LGenres[] = {TypeGenreRessource::Professeur,
                                          TypeGenreRessource::Classe, TypeGenreRessource::Salle};
    TXiRelationCoursRessource* t = x->XiRelationCoursRessource();
    for (uint32_t k = 0; k < KRelations; ++k) {
      TypeRelationCoursRessource r;
      t->ValeursParDefaut(r);
      r.NumeroCours = Cours[(k * 7) % Cours.size()];
      r.GenreRessource = LGenres[k % 3];
      r.NumeroRessource = Ressources[k % 3][(k / 3) % 40];
      // Accented, long and empty group names.
      r.NomGroupe = k % 5 == 0   ? u"Groupe élève " + DepuisUtf8(std::to_string(k))
                    : k % 5 == 1 ? UString(300 + k % 17, u'g')
                                 : UString();
      r.DomaineRelation = TypeDomaine::DepuisValeur(0x5555'5555'55ull >> (k % 9));
      r.NumeroAlternance = LCours.NumeroAlternance;
      r.NumeroMatiere = LCours.NumeroMatiere;
      r.NumeroPonderation = k % 2 ? LCours.NumeroPonderation : 0;
      r.RessourceObligatoire = k % 4 == 0;
      Relations.push_back(Inserer(t, r));
    }
  }

  TDeclarationTableStockee Declaration = AvecForme(DeclarationRelationCoursRessource(),
                                                   &ConstruireForme<TRelationCoursRessourceNotee>);
  TBaseFormesScoEssai b{{&Declaration}};
  std::vector<uint32_t> Ressources[3];
  std::vector<uint32_t> Cours;
  std::vector<uint32_t> Relations;
};

// Written by slices: the bytes and errors of the one-thread write, for a
// clean table and for relations whose references name no article, late or
// in two slices; read back, every relation as it was.
TEST_F(RelationsCoursRessourceNombreuses, EcriteParTranchesCommeSurUnFil) {
  if (NombreProcesseursUtilisables() < 2) GTEST_SKIP() << "un seul processeur";
  struct TCas {
    const char* Nom;
    std::vector<uint32_t> CoursInexistants;  // indexes in Relations
  };
  const TCas LCas[] = {
      {"clean", {}},
      {"an unknown course late", {KRelations - 10}},
      {"unknown courses in two slices", {8300, 17}},
  };
  TXiRelationCoursRessource* t = b.Xi()->XiRelationCoursRessource();
  const TPlanChamps& LPlan = b.Net->GetNetTableParNom(u"RELATIONCOURSRESSOURCE")->PlanChamps();
  const bool LPlanType = std::none_of(LPlan.begin(), LPlan.end(), [](const TChampStocke& c) {
    return c.Conversion == TypeConversionChamp::Valeur;
  });
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    std::vector<std::pair<uint32_t, TypeRelationCoursRessource>> LAnciennes;
    for (uint32_t i : c.CoursInexistants) {
      TypeRelationCoursRessource r = t->Article(Relations[i]);
      LAnciennes.emplace_back(Relations[i], r);
      r.NumeroCours = 100000 + i;
      ASSERT_TRUE(t->DoModifier(Relations[i], &r));
    }
    Notees().SurUnFil = true;
    Notees().Fils.clear();
    const TSection LSurUnFil = EcrireSection(b, u"RELATIONCOURSRESSOURCE");
    EXPECT_EQ(Notees().Fils.size(), 1u);
    Notees().SurUnFil = false;
    Notees().Fils.clear();
    const TSection LParTranches = EcrireSection(b, u"RELATIONCOURSRESSOURCE");
    // Slices only for a plan of typed fields: a field written through
    // EcrireValeur (a byte) keeps the table on one thread.
    EXPECT_EQ(Notees().Fils.size() > 1, LPlanType);
    EXPECT_EQ(LParTranches.Erreurs, LSurUnFil.Erreurs);
    EXPECT_TRUE(LParTranches.Octets == LSurUnFil.Octets);
    if (c.CoursInexistants.empty()) {
      EXPECT_EQ(LSurUnFil.Erreurs, "");
    } else {
      for (uint32_t i : c.CoursInexistants) {
        const std::string m = "Numero = " + std::to_string(100000 + i);
        EXPECT_NE(LSurUnFil.Erreurs.find(m), std::string::npos) << LSurUnFil.Erreurs;
      }
    }
    for (const auto& [n, r] : LAnciennes) ASSERT_TRUE(t->DoModifier(n, &r));
    if (!c.CoursInexistants.empty()) continue;
    // Read back into the emptied table.
    std::vector<TypeRelationCoursRessource> LEcrites;
    for (uint32_t n : Relations) LEcrites.push_back(t->Article(n));
    const auto IdentsParCours = [&] {
      std::vector<std::vector<uint32_t>> r;
      for (size_t k = 0; k < Cours.size(); k += 37) {
        std::vector<uint32_t>& LIdents = r.emplace_back();
        for (uint32_t n : t->ListerRelationsDuCours(Cours[k])) LIdents.push_back(t->GetIdent(n));
      }
      return r;
    };
    const auto LParCours = IdentsParCours();
    const uint32_t LDernierIdent = t->DernierIdent();
    t->Vider();
    EXPECT_EQ(b.LireSection(u"RELATIONCOURSRESSOURCE", LParTranches.Octets.data(),
                            LParTranches.Octets.size()),
              u"");
    ASSERT_EQ(t->NbArticles(), int32_t(KRelations));
    EXPECT_EQ(t->DernierIdent(), LDernierIdent);
    for (const TypeRelationCoursRessource& e : LEcrites) {
      const uint32_t n = t->GetNumeroParIdent(e.Ident);
      ASSERT_NE(n, 0u) << e.Ident;
      const TypeRelationCoursRessource& r = t->Article(n);
      ASSERT_TRUE(
          r.NumeroCours == e.NumeroCours && r.NumeroRessource == e.NumeroRessource &&
          r.GenreRessource == e.GenreRessource && r.NomGroupe == e.NomGroupe &&
          r.DomaineRelation.ValeurBrute() == e.DomaineRelation.ValeurBrute() &&
          r.NumeroAlternance == e.NumeroAlternance && r.NumeroPonderation == e.NumeroPonderation &&
          r.NumeroMatiere == e.NumeroMatiere && r.RessourceObligatoire == e.RessourceObligatoire)
          << "Ident " << e.Ident;
    }
    EXPECT_EQ(IdentsParCours(), LParCours);
    Relations.clear();
    for (const TypeRelationCoursRessource& e : LEcrites)
      Relations.push_back(t->GetNumeroParIdent(e.Ident));
  }
}

}  // namespace formes_grandes_tables
}  // namespace tessaron
