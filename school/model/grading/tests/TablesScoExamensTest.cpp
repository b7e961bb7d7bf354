// The national exam: the table of tests against a copy typed by hand, the
// series with their protection and look-ups, the tests of a series and the
// pupils' exam information.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "database/BaseXi.h"
#include "essais/ArticlesEssai.h"
#include "essais/CasTableEssai.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/structure/TableSco_MetaMatiere.h"

namespace tessaron {

namespace tables_sco_examens_test {

using essai::IssueAcceptee;
using essai::IssueDoublon;
using essai::IssueProtegee;
using essai::IssueReferenceManquante;
using essai::OpCreer;
using essai::OpModifier;
using essai::OpSupprimer;
using essai::TCasTable;
using essai::TXiArticlesEssai;
using M = TypeEnumereMetaMatiereBrevet;

// One test as the national table lists it.
struct TEpreuveAttendue {
  M Ligne;
  TypeOrigineCreationExamenScolaire Serie;
  // Rank within the series, from 1 up; 0 is kept for a meta-subject that is no test of the series.
  uint32_t Ordre;
  const char16_t* Code;
  uint16_t Coefficient;
  bool Facultatif, NonCalculee, DansSocle;
};

// Short names for the four series typed below; each value also serves as the column index. The
// fifth origin has no line here, so its whole column is expected to hold default entries.
constexpr auto G = OCES_Pre_SerieGenerale, GO = OCES_Pre_SerieGeneraleOptionFacultative,
               SP = OCES_Pre_SerieProfessionnelle,
               SPA = OCES_Pre_SerieProfessionnelleOptionAgricole;

// Typed from the national table, series by series.
const TEpreuveAttendue KEpreuvesAttendues[] = {
    {M::Francais, G, 1, u"101", 256, false, false, false},
    {M::Mathematiques, G, 2, u"102", 256, false, false, false},
    {M::LV1, G, 3, u"103", 256, false, false, false},
    {M::SVT, G, 4, u"104", 256, false, false, false},
    {M::Physique_Chimie, G, 5, u"105", 256, false, false, false},
    {M::EPS, G, 6, u"106", 256, false, false, false},
    {M::Arts_plastiques, G, 7, u"107", 256, false, false, false},
    {M::Education_musicale, G, 8, u"108", 256, false, false, false},
    {M::Technologie, G, 9, u"109", 256, false, false, false},
    {M::LV2, G, 10, u"110", 256, false, false, false},
    {M::Histoire_Geographie, G, 12, u"121", 256, false, true, false},
    {M::Education_civique, G, 13, u"122", 256, false, true, false},
    {M::Socle_Niveau_A2_Langue_Regionale, G, 14, u"130", 256, false, true, true},

    {M::Francais, GO, 1, u"101", 256, false, false, false},
    {M::Mathematiques, GO, 2, u"102", 256, false, false, false},
    {M::LV1, GO, 3, u"103", 256, false, false, false},
    {M::SVT, GO, 4, u"104", 256, false, false, false},
    {M::Physique_Chimie, GO, 5, u"105", 256, false, false, false},
    {M::EPS, GO, 6, u"106", 256, false, false, false},
    {M::Arts_plastiques, GO, 7, u"107", 256, false, false, false},
    {M::Education_musicale, GO, 8, u"108", 256, false, false, false},
    {M::Technologie, GO, 9, u"109", 256, false, false, false},
    {M::LV2, GO, 10, u"110", 256, false, false, false},
    {M::Option_facultative_Latin, GO, 12, u"113", 256, true, false, false},
    {M::Histoire_Geographie, GO, 13, u"121", 256, false, true, false},
    {M::Education_civique, GO, 14, u"122", 256, false, true, false},
    {M::Socle_Niveau_A2_Langue_Regionale, GO, 15, u"130", 256, false, true, true},

    {M::Francais, SP, 1, u"101", 256, false, false, false},
    {M::Mathematiques, SP, 2, u"102", 256, false, false, false},
    {M::SP_LanguesVivantes, SP, 3, u"103", 256, false, false, false},
    {M::Prevention_Sante_Environnement, SP, 4, u"105", 256, false, false, false},
    {M::EPS, SP, 5, u"106", 256, false, false, false},
    {M::Education_artistique, SP, 6, u"107", 256, false, false, false},
    {M::SP_Sciences_Technologie, SP, 7, u"108", 512, false, false, false},
    {M::Decouverte_Professionnelle, SP, 8, u"110", 768, false, false, false},
    {M::Hist_Geo_Ed_civique, SP, 10, u"121", 256, false, true, false},
    {M::Socle_Niveau_A2_Langue_Regionale, SP, 11, u"130", 256, false, true, true},

    {M::Francais, SPA, 1, u"101", 256, false, false, false},
    {M::Mathematiques, SPA, 2, u"102", 256, false, false, false},
    {M::LV1, SPA, 3, u"103", 256, false, false, false},
    {M::Prevention_Sante_Environnement, SPA, 4, u"105", 256, false, false, false},
    {M::EPS, SPA, 5, u"106", 256, false, false, false},
    {M::Education_socioculturelle, SPA, 6, u"107", 256, false, false, false},
    {M::SPA_Techno_Agri_Tert, SPA, 7, u"109", 768, false, false, false},
    {M::Hist_Geo_Ed_civique, SPA, 9, u"121", 256, false, true, false},
    {M::Socle_Niveau_A2_Langue_Regionale, SPA, 10, u"130", 256, false, true, true},
};

// Puts all six fields into one text, so that a single comparison covers the entry and a failure
// shows it readably. Latin in the optional series gives "12 '113' 256 F", the regional language in
// the general series "14 '130' 256 NC S", and an entry without a test "0 '' 256".
std::string TexteEpreuve(const TypeDonneesEpreuve& e) {
  return std::to_string(e.Ordre) + " '" + VersUtf8(e.Code) + "' " + std::to_string(e.Coefficient) +
         (e.Facultatif ? " F" : "") + (e.NonCalculee ? " NC" : "") + (e.DansSocle ? " S" : "");
}

TEST(TableauEpreuveBrevet, ChaqueEntreeCommeLeTableauNational) {
  TypeTableauEpreuveBrevet t;
  // Left over from a previous use: every entry is set.
  t[0][0].Code = u"x";
  // The last row and last column of the 29 by 5 table; with the first cell above, an
  // initialisation that stopped short at either end would leave a trace.
  t[28][4].Ordre = 99;
  TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(t);
  TypeTableauEpreuveBrevet LAttendu;
  // Cells that no typed line fills keep rank 0, an empty code and the coefficient 256. The list
  // has 46 lines, so 99 of the 145 cells are compared with this default.
  for (auto& l : LAttendu) l.fill(TypeDonneesEpreuve{0, {}, 256, false, false, false});
  for (const TEpreuveAttendue& e : KEpreuvesAttendues)
    LAttendu[size_t(e.Ligne)][e.Serie] = {e.Ordre,      e.Code,        e.Coefficient,
                                          e.Facultatif, e.NonCalculee, e.DansSocle};
  // Counts the cells really compared: were one of the two constants wrong or 0, the loops alone
  // could pass without a sign of it.
  int32_t LComparees = 0;
  for (size_t i = 0; i < KNombreMetaMatieresBrevet; ++i)
    for (size_t j = 0; j < KNombreOriginesExamenScolaire; ++j, ++LComparees)
      EXPECT_EQ(TexteEpreuve(t[i][j]), TexteEpreuve(LAttendu[i][j]))
          << "row " << i << ", series " << j;
  EXPECT_EQ(LComparees, 145);

  const auto& LTechnoSP = t[size_t(M::Technologie)][SP];
  EXPECT_EQ(LTechnoSP.Ordre, 0u);
  EXPECT_TRUE(LTechnoSP.Code.empty());
  EXPECT_EQ(t[size_t(M::SP_Sciences_Technologie)][SP].Coefficient, 512);
  // The rank gaps: 11 in the general series, 9 and 8 in the vocational ones.
  const auto Rangs = [&](TypeOrigineCreationExamenScolaire s) {
    // A set, since a column repeats rank 0 for each row that is no test: 29 rows come down to 0
    // and the ranks in use.
    std::set<uint32_t> r;
    for (const auto& l : t) r.insert(l[s].Ordre);
    return r;
  };
  EXPECT_EQ(Rangs(G), (std::set<uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14}));
  EXPECT_EQ(Rangs(SP).count(9), 0u);
  EXPECT_EQ(Rangs(SPA).count(8), 0u);
}

TEST(TableauEpreuveBrevet, OriginesDesMetaMatieres) {
  EXPECT_EQ(KOriginesMetaMatieresBrevet[size_t(M::Francais)], OCMM_Pre_Francais);
  EXPECT_EQ(KOriginesMetaMatieresBrevet[size_t(M::Prevention_Sante_Environnement)],
            OCMM_Pre_VieSocialeEtPprofessionnelle);
  // These two follow the reverse of the origins' order.
  EXPECT_EQ(KOriginesMetaMatieresBrevet[size_t(M::SPA_Techno_Agri_Tert)],
            OCMM_Pre_SectTechnAgricTert);
  EXPECT_EQ(KOriginesMetaMatieresBrevet[size_t(M::SP_Sciences_Technologie)],
            OCMM_Pre_SciencesTechnologie);
  EXPECT_EQ(KOriginesMetaMatieresBrevet[size_t(M::Socle_Niveau_A2_Langue_Regionale)],
            OCMM_Pre_NiveauA2EnLangueRegionale);
  // Two rows with the same origin would make the set smaller than the number of rows; equal sizes
  // mean that an origin leads back to one row only.
  EXPECT_EQ(std::set<uint8_t>(std::begin(KOriginesMetaMatieresBrevet),
                              std::end(KOriginesMetaMatieresBrevet))
                .size(),
            KNombreMetaMatieresBrevet);
}

// A database with the real exam, meta-subject, test, stage and exam information tables. Pupils,
// pillar relations, opinions and levels are only pointed to here, so plain trial articles take
// their place.
class TBaseExamensEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseExamensEssai, TBaseXi)
  TBaseExamensEssai() : TBaseXi(0) {}
  // Order matters: Epreuves and Infos receive the pointers of the tables they refer to, so those
  // must exist first; created earlier, Infos would be handed null pointers.
  void CreerTables() override {
    Examens = CreerNonCompte<TXiExamenScolaire>();
    MetaMatieres = CreerNonCompte<TXiMetaMatiere>();
    Epreuves = CreerNonCompte<TXiRelationExamenScolaireMetaMatiere>(Examens, MetaMatieres);
    Eleves = CreerNonCompte<TXiArticlesEssai>();
    Paliers = CreerNonCompte<TXiPalier>();
    ElevesPiliers = CreerNonCompte<TXiArticlesEssai>();
    Avis = CreerNonCompte<TXiArticlesEssai>();
    Niveaux = CreerNonCompte<TXiArticlesEssai>();
    Infos = CreerNonCompte<TXiInfosBrevetEleve>(Eleves, Paliers, ElevesPiliers, Avis, Niveaux);
    // The list type is spelled out because the pointers have different classes and the compiler
    // could not deduce a common one. Tables are added in the order of creation, each after those
    // it refers to.
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Examens, MetaMatieres, Epreuves, Eleves, Paliers, ElevesPiliers, Avis, Niveaux, Infos})
      AjouterTable(t);
  }

  TXiExamenScolaire* Examens = nullptr;
  TXiMetaMatiere* MetaMatieres = nullptr;
  TXiRelationExamenScolaireMetaMatiere* Epreuves = nullptr;
  TXiArticlesEssai* Eleves = nullptr;
  TXiPalier* Paliers = nullptr;
  TXiArticlesEssai* ElevesPiliers = nullptr;
  TXiArticlesEssai* Avis = nullptr;
  TXiArticlesEssai* Niveaux = nullptr;
  TXiInfosBrevetEleve* Infos = nullptr;

 protected:
  ~TBaseExamensEssai() override = default;
};

// GoogleTest builds a new fixture for each test, so each one starts with empty tables and
// numbering begins again. The literal numbers expected below count on that.
class ExamensTest : public ::testing::Test {
 protected:
  ExamensTest() : B(CreerNonCompte<TBaseExamensEssai>()) {}
  ~ExamensTest() override { B->Detruire(); }

  uint32_t Serie(TypeOrigineCreationExamenScolaire AOrigine, const char16_t* AAbreviation,
                 const char16_t* ALibelle) {
    TypeExamenScolaire e;
    e.OrigineCreation = AOrigine;
    e.Abreviation = AAbreviation;
    e.LibelleCourt = ALibelle;
    e.LibelleLong = ALibelle;
    return B->Examens->CreerArticle(e);
  }
  uint32_t MetaMatiere(TypeOrigineCreationMetaMatiere AOrigine, const char16_t* ALibelle) {
    TypeMetaMatiere m;
    B->MetaMatieres->InitialiserArticle(&m);
    m.OrigineCreation = AOrigine;
    m.Libelle = ALibelle;
    return B->MetaMatieres->CreerArticle(m);
  }
  uint32_t Epreuve(uint32_t AExamen, uint32_t AMetaMatiere, uint32_t AOrdre) {
    TypeRelationExamenScolaireMetaMatiere r;
    r.NumeroExamenScolaire = AExamen;
    r.NumeroMetaMatiere = AMetaMatiere;
    r.Ordre = AOrdre;
    return B->Epreuves->CreerArticle(r);
  }

  TBaseExamensEssai* B;
};

// Creates three predefined series as articles 1, 2 and 3 and then runs a table of attempts. Its
// two accepted rows stay in the table from number 4 on, and the look-ups at the end read this
// mixed content.
TEST_F(ExamensTest, SeriesPredefiniesEtSeriesDesUtilisateurs) {
  const uint32_t LGenerale = Serie(G, u"G", u"générale");
  const uint32_t LAgricole = Serie(SPA, u"SPA", u"professionnelle, option agricole");
  const uint32_t LPro = Serie(SP, u"SP", u"professionnelle sans option");
  B->Examens->ProtegerArticle(LGenerale);
  const auto Utilisateur = [](const char16_t* a, const char16_t* l) {
    return [=](TypeExamenScolaire& e) {
      e.Abreviation = a;
      e.LibelleLong = l;
    };
  };
  const std::function<uint32_t()> LLaGenerale = [=] { return LGenerale; };
  // The rows run in order on one table and build on each other: "the same pair" is a duplicate
  // only because the first row was kept. "blanc 2" passes with the abbreviation B already taken,
  // so the abbreviation alone need not be unique.
  const TCasTable<TypeExamenScolaire> LCas[] = {
      {"a user series", OpCreer, Utilisateur(u"B", u"blanc"), {}, IssueAcceptee},
      {"same abbreviation, another label",
       OpCreer,
       Utilisateur(u"B", u"blanc 2"),
       {},
       IssueAcceptee},
      {"the same pair", OpCreer, Utilisateur(u"B", u"blanc"), {}, IssueDoublon},
      {"a second general series",
       OpCreer,
       [](TypeExamenScolaire& e) {
         // A new abbreviation, so nothing but the origin can clash: a predefined origin is allowed
         // one series.
         e.OrigineCreation = G;
         e.Abreviation = u"G2";
       },
       {},
       IssueDoublon},
      {"the protected series renamed", OpModifier,
       [](TypeExamenScolaire& e) { e.LibelleCourt = u"x"; }, LLaGenerale, IssueProtegee},
      {"the protected series deleted", OpSupprimer, {}, LLaGenerale, IssueProtegee},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Examens, LCas), "");

  auto* t = B->Examens;
  // The user origin has no standard series and answers 0, even with user series in the table. The
  // optional series answers 0 too, but because it was never created here.
  EXPECT_EQ(t->GetNumeroStd(OCES_Utilisateur), 0u);
  EXPECT_EQ(t->GetNumeroStd(SPA), LAgricole);
  EXPECT_EQ(t->GetNumeroStd(GO), 0u);
  // The argument decides whether the agricultural option is listed: without it articles 1 and 3,
  // with it 1, 2 and 3. The comparison includes the order.
  EXPECT_EQ(t->ListerExamensPredefinis(false), (std::vector<uint32_t>{LGenerale, LPro}));
  EXPECT_EQ(t->ListerExamensPredefinis(true), (std::vector<uint32_t>{LGenerale, LAgricole, LPro}));
  EXPECT_TRUE(t->EstPredefini(LPro));
  EXPECT_FALSE(t->EstPredefini(4));  // a user series
  EXPECT_FALSE(t->EstPredefini(99));
  EXPECT_TRUE(t->EstSerieProfessionnelleOptionAgricole(LAgricole));
  EXPECT_FALSE(t->EstSerieProfessionnelleOptionAgricole(LPro));
  EXPECT_TRUE(t->PeutModifier(LPro));  // predefined, not protected
  // Emptying the table must also drop the protection of article 1, or the list would keep a number
  // whose article is gone.
  t->Vider();
  EXPECT_TRUE(t->ArticlesProteges().empty());
}

TEST_F(ExamensTest, EpreuvesDesSeries) {
  const uint32_t LGenerale = Serie(G, u"G", u"générale"),
                 LOption = Serie(GO, u"G", u"générale option facultative");
  const uint32_t LLatin = MetaMatiere(OCMM_Pre_Latin, u"LATIN"),
                 LGrec = MetaMatiere(OCMM_Pre_Grec, u"GREC");
  const uint32_t LVie = MetaMatiere(OCMM_Pre_VieScolaire, u"VIE SCOLAIRE");
  const uint32_t LMaths = MetaMatiere(OCMM_Pre_Mathematiques, u"MATHS");
  const auto Rel = [](uint32_t e, uint32_t m, uint32_t o) {
    return [=](TypeRelationExamenScolaireMetaMatiere& r) {
      r.NumeroExamenScolaire = e;
      r.NumeroMetaMatiere = m;
      r.Ordre = o;
    };
  };
  // The four accepted rows become relations 1 to 4, the numbers expected below. Ranks may repeat
  // within a series: maths and school life both have rank 2. A meta-subject may not, whatever its
  // rank. Series 9 does not exist, and a meta-subject of 0 is refused too, so that reference is
  // not optional.
  const TCasTable<TypeRelationExamenScolaireMetaMatiere> LCas[] = {
      {"latin in the optional series", OpCreer, Rel(LOption, LLatin, 12), {}, IssueAcceptee},
      {"maths, rank 2", OpCreer, Rel(LOption, LMaths, 2), {}, IssueAcceptee},
      {"school life, rank 2 too", OpCreer, Rel(LOption, LVie, 2), {}, IssueAcceptee},
      {"maths in the general series", OpCreer, Rel(LGenerale, LMaths, 2), {}, IssueAcceptee},
      {"maths twice in a series", OpCreer, Rel(LGenerale, LMaths, 3), {}, IssueDoublon},
      {"a missing series", OpCreer, Rel(9, LMaths, 3), {}, IssueReferenceManquante},
      {"no meta-subject", OpCreer, Rel(LGenerale, 0, 3), {}, IssueReferenceManquante},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Epreuves, LCas), "");

  auto* t = B->Epreuves;
  // Greek has no relation of its own. With true it is still answered with the optional series,
  // where the Latin test was recorded; with false just its own relations count, and there are
  // none.
  EXPECT_EQ(t->ListerExamensDeLaMetaMatiere(LGrec, true), (std::vector<uint32_t>{LOption}));
  EXPECT_TRUE(t->ListerExamensDeLaMetaMatiere(LGrec, false).empty());
  EXPECT_EQ(t->ListerExamensDeLaMetaMatiere(LMaths, true),
            (std::vector<uint32_t>{LGenerale, LOption}));
  EXPECT_EQ(t->ChercherRelation(LOption, LVie), 3u);
  // By rank: 2, 2 and 12. The two at rank 2 stand by relation number, so the result is 2, 3, 1.
  EXPECT_EQ(t->ListerRelationsDeLExamen(LOption), (std::vector<uint32_t>{2, 3, 1}));
  // Here the meta-subjects come by their own number, 1, 3 and 4, not by rank: Latin is first
  // despite rank 12.
  EXPECT_EQ(t->ListerMetaMatieresDeLExamen(LOption), (std::vector<uint32_t>{LLatin, LVie, LMaths}));
  EXPECT_EQ(t->ListerRelationsDeLaMetaMatiere(LMaths), (std::vector<uint32_t>{2, 4}));
  // Takes the number of a relation, not of a meta-subject: relation 3 is school life, relation 2
  // maths, and an unknown number is simply false.
  EXPECT_TRUE(t->EstVieScolaire(3));
  EXPECT_FALSE(t->EstVieScolaire(2));
  EXPECT_FALSE(t->EstVieScolaire(99));
}

TEST_F(ExamensTest, InformationsDesEleves) {
  const auto Plain = [](TXiArticlesEssai* t) {
    essai::TypeArticleEssai a;
    return t->CreerArticle(a);
  };
  const uint32_t E1 = Plain(B->Eleves), E2 = Plain(B->Eleves), LAvis = Plain(B->Avis);
  // Label, code and rank are each unique.
  const auto Palier = [&](const char16_t* c) {
    TypePalier p;
    p.Code = c;
    p.Libelle = c;
    p.Ordre = B->Paliers->NbArticles() + 1;
    return B->Paliers->CreerArticle(p);
  };
  const uint32_t P2 = Palier(u"P2"), P3 = Palier(u"P3");
  // The opinion defaults to 0, which means none and is accepted; another number must exist.
  const auto Infos = [](uint32_t e, uint32_t p, uint32_t a = 0) {
    return [=](TypeInfosBrevetEleve& x) {
      x.NumeroEleve = e;
      x.NumeroPalier = p;
      x.NumeroAvisChefDEtablissement = a;
    };
  };
  // Accepted rows become records 1, 2 and 3; the refused one between them uses up no number. A
  // pupil has one record per stage, so the opinion left out in the third row does not save it. In
  // the last row the pupil and stage are free, leaving the missing opinion 7 as the only fault.
  const TCasTable<TypeInfosBrevetEleve> LCas[] = {
      {"E1 at P2, no opinion", OpCreer, Infos(E1, P2), {}, IssueAcceptee},
      {"E1 at P3 with an opinion", OpCreer, Infos(E1, P3, LAvis), {}, IssueAcceptee},
      {"E1 at P3 again", OpCreer, Infos(E1, P3), {}, IssueDoublon},
      {"E2 at P3", OpCreer, Infos(E2, P3), {}, IssueAcceptee},
      {"no stage", OpCreer, Infos(E2, 0), {}, IssueReferenceManquante},
      {"a missing opinion", OpCreer, Infos(E2, P2, 7), {}, IssueReferenceManquante},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Infos, LCas), "");
  TypeInfosBrevetEleve d;
  B->Infos->InitialiserArticle(&d);
  EXPECT_EQ(d.DateAttestationSocle, 0);
  EXPECT_EQ(B->Infos->ChercherInfosP3(E1), 2u);
  // The last row tried this pair and was refused, so nothing may have been stored and the search
  // gives 0.
  EXPECT_EQ(B->Infos->ChercherInfos(E2, P2), 0u);
  EXPECT_EQ(B->Infos->ListerInfosDeLEleve(E1), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(B->Infos->ListerInfosDuPalier(P3), (std::vector<uint32_t>{2, 3}));
  EXPECT_EQ(B->Infos->ListerInfosDeLAvisChefDEtablissement(LAvis), (std::vector<uint32_t>{2}));
  // No record names a pillar relation, and 0 lists them all: here 0 selects the records without a
  // relation.
  EXPECT_EQ(B->Infos->ListerInfosDeLaRelationElevePilier(0), (std::vector<uint32_t>{1, 2, 3}));
}

}  // namespace tables_sco_examens_test

}  // namespace tessaron
