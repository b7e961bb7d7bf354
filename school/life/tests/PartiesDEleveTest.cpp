// The class-part operations of the pupil-membership service over the test
// year: additions with their refusals, removals, the analysis that changes
// nothing, the shift of a base to another year.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

#include "school/interfaces/core/ExceptionsServicesSco.h"
#include "school/life/tests/AnneeRessourcesEleveEssai.h"
#include "school/model/structure/TableSco_RelationPartiesDeClasse.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron {
namespace {

using namespace essai_ressources_eleve;
using GR = TypeGenreRessource;
using TPartie = uint32_t TAnneeEssai::*;
using TLigneCas = std::tuple<TPartie, double, double>;

std::vector<TLigne> Attendu(TAnneeEssai& A, const std::vector<TLigneCas>& ALignes) {
  std::vector<TLigne> r;
  for (const auto& [k, d, f] : ALignes) r.emplace_back(A.*k, d, f);
  std::sort(r.begin(), r.end(), [](const TLigne& a, const TLigne& b) {
    return std::tie(std::get<1>(a), std::get<0>(a)) < std::tie(std::get<1>(b), std::get<0>(b));
  });
  return r;
}

TEST(PartiesDEleve, Ajouts) {
  const struct {
    const char* Cas;
    std::optional<TPartie> Classe;   // the pupil's class from 0 to the open end
    std::vector<TLigneCas> Parties;  // before
    TPartie Partie;
    double Debut, Fin;
    bool AffecterSansClasse;
    UString Refus;                   // empty: done
    std::vector<TLigneCas> Apres;    // part rows after
    std::vector<TLigneCas> Classes;  // class rows after (checked when given)
  } KCas[] = {
      {"un élève de 3A rejoint le latin",
       &TAnneeEssai::C3A,
       {},
       &TAnneeEssai::Latin,
       KPremier,
       KFin,
       false,
       u"",
       {{&TAnneeEssai::Latin, 0, KFin}},
       {}},
      {"20-28 février puis mars : une ligne",
       &TAnneeEssai::C3A,
       {{&TAnneeEssai::Latin, 46073, K28Fevrier}},
       &TAnneeEssai::Latin,
       K1erMars,
       K1erMars + 30,
       false,
       u"",
       {{&TAnneeEssai::Latin, 46073, K1erMars + 30}},
       {}},
      {"option GAEV : la sœur quittée d'abord",
       &TAnneeEssai::C3A,
       {{&TAnneeEssai::Espagnol, 0, KFin}},
       &TAnneeEssai::Allemand,
       K1erMars,
       KFin,
       false,
       u"",
       {{&TAnneeEssai::Espagnol, 0, K28Fevrier}, {&TAnneeEssai::Allemand, K1erMars, KFin}},
       {}},
      {"parties non GAEV génantes",
       &TAnneeEssai::C3A,
       {{&TAnneeEssai::Latin, 0, KFin}},
       &TAnneeEssai::Grec,
       K1erMars,
       KFin,
       false,
       u"Ajout élève dans Partie : Parties non GAEV génantes",
       {{&TAnneeEssai::Latin, 0, KFin}},
       {}},
      {"mauvaise classe",
       &TAnneeEssai::C3A,
       {},
       &TAnneeEssai::Chant3B,
       K1erMars,
       KFin,
       false,
       u"Ajout élève dans Partie : Elève pas de la bonne classe",
       {},
       {}},
      {"sans classe, refusé",
       std::nullopt,
       {},
       &TAnneeEssai::Chant3B,
       K1erMars,
       KFin,
       false,
       u"Ajout élève dans Partie : Pas de classe et on n'autorise pas à affeceter",
       {},
       {}},
      {"sans classe, mis d'abord dans la classe",
       std::nullopt,
       {},
       &TAnneeEssai::Chant3B,
       K1erMars,
       KFin,
       true,
       u"",
       {{&TAnneeEssai::Chant3B, K1erMars, KFin}},
       {{&TAnneeEssai::C3B, K1erMars, KFin}}},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    TAnneeEssai A;
    const uint32_t e = A.Eleve();
    if (c.Classe) A.Ligne(e, GR::Classe, A.**c.Classe, 0, KFin);
    for (const auto& [p, d, f] : c.Parties) A.Ligne(e, GR::PartieDivision, A.*p, d, f);
    const int LParties = A.B->XiPartieDeClasse()->NbArticles();
    try {
      A.Service()->AffecterLEleveALaPartieEntreLesDates(e, A.*c.Partie, c.Debut, c.Fin, false,
                                                        c.AffecterSansClasse, false, false, false);
      EXPECT_TRUE(c.Refus.empty());
    } catch (const EExceptionSerialisable& x) {
      EXPECT_EQ(x.Message(), c.Refus);
    }
    EXPECT_EQ(A.Lignes(e, GR::PartieDivision), Attendu(A, c.Refus.empty() ? c.Apres : c.Parties));
    if (!c.Classes.empty()) {
      EXPECT_EQ(A.Lignes(e), Attendu(A, c.Classes));
    }
    EXPECT_EQ(A.B->XiPartieDeClasse()->NbArticles(), LParties);
    EXPECT_EQ(A.Etat.Profondeur, 0);
  }
}

// The parts service decides: Latin and Grec, kept apart by their common
// group, may be followed together once they are linked.
TEST(PartiesDEleve, DesPartiesLieesSeSuiventEnsemble) {
  TAnneeEssai A;
  const uint32_t e = A.Eleve();
  A.Ligne(e, GR::Classe, A.C3A, 0, KFin);
  A.Ligne(e, GR::PartieDivision, A.Latin, 0, KFin);
  for (const auto& [p, q] : {std::pair{A.Latin, A.Grec}, std::pair{A.Grec, A.Latin}}) {
    TypeRelationPartiesDeClasse r;
    A.B->XiRelationPartiesDeClasse()->ValeursParDefaut(r);
    r.NumeroPartie1 = p;
    r.NumeroPartie2 = q;
    A.E.Refs.Creer(A.B->XiRelationPartiesDeClasse(), r);
  }
  A.Service()->AffecterLEleveALaPartieEntreLesDates(e, A.Grec, K1erMars, KFin, false, false, false,
                                                    false, false);
  EXPECT_EQ(A.Lignes(e, GR::PartieDivision),
            Attendu(A, {{&TAnneeEssai::Latin, 0, KFin}, {&TAnneeEssai::Grec, K1erMars, KFin}}));
  EXPECT_EQ(A.Etat.Profondeur, 0);
}

TEST(PartiesDEleve, Retraits) {
  static constexpr double K15Mars = K10Mars + 5;
  const struct {
    const char* Cas;
    bool EvaluationLe15Mars;
    std::function<void(TAnneeEssai&, uint32_t)> Retirer;
    std::vector<TLigneCas> Apres;
  } KCas[] = {
      {"10-20 mars d'une ligne sans fin",
       false,
       [](TAnneeEssai& A, uint32_t e) {
         A.Service()->EnleverLEleveDeLaPartieEntreLesDates(e, A.Latin, K10Mars, K10Mars + 10, false,
                                                           false);
       },
       {{&TAnneeEssai::Latin, 0, K10Mars - 1}, {&TAnneeEssai::Latin, K10Mars + 11, KFin}}},
      {"après la dernière note, sur des dates",
       true,
       [](TAnneeEssai& A, uint32_t e) {
         A.Service()->EnleverLEleveDeLaPartieEntreLesDates(e, A.Latin, K10Mars, K10Mars + 10, true,
                                                           false);
       },
       {{&TAnneeEssai::Latin, 0, K15Mars}, {&TAnneeEssai::Latin, K10Mars + 11, KFin}}},
      {"après la dernière note, sur des semaines",
       true,
       [](TAnneeEssai& A, uint32_t e) {
         // The weeks of 1 to 31 March: those before 16 March stay.
         TDateTime d1, d2;
         TypeDomaine d = A.B->ParametresAnnee()->DomaineDepuisDates(K1erMars, K1erMars + 30);
         A.B->ParametresAnnee()->GetBornesDatesDomaine(d, d1, d2);
         A.Service()->EnleverLEleveDeLaPartieSurLeDomaine(e, A.Latin, d, true, false);
         EXPECT_EQ(A.Lignes(e, GR::PartieDivision),
                   (std::vector<TLigne>{{A.Latin, 0, K15Mars}, {A.Latin, d2.Valeur + 1, KFin}}));
       },
       {}},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    TAnneeEssai A;
    const uint32_t e = A.Eleve();
    A.Ligne(e, GR::Classe, A.C3A, 0, KFin);
    A.Ligne(e, GR::PartieDivision, A.Latin, 0, KFin);
    if (c.EvaluationLe15Mars) A.Evaluation(e, GR::PartieDivision, A.Latin, K15Mars);
    c.Retirer(A, e);
    if (!c.Apres.empty()) {
      EXPECT_EQ(A.Lignes(e, GR::PartieDivision), Attendu(A, c.Apres));
    }
    EXPECT_EQ(A.Etat.Profondeur, 0);
  }
}

TEST(PartiesDEleve, LeDernierElevePartiDUnePartieGenereeLaSupprime) {
  TAnneeEssai A;
  const uint32_t e = A.Eleve();
  A.Ligne(e, GR::Classe, A.C3A, 0, KFin);
  A.Ligne(e, GR::PartieDivision, A.Malvero, 0, KFin);
  A.Service()->EnleverLEleveDeLaPartieEntreLesDates(e, A.Malvero, 0, KFin, false, false);
  EXPECT_FALSE(A.B->XiPartieDeClasse()->ArticleExiste(A.Malvero));
}

TEST(PartiesDEleve, LAnalyseNeChangeRien) {
  TAnneeEssai A;
  const uint32_t e = A.Eleve();
  A.Ligne(e, GR::Classe, A.C3A, 0, KFin);
  A.Ligne(e, GR::PartieDivision, A.Latin, 0, KFin);
  IPtr<IServiceIntegriteRessourcesDEleve> s = A.E.Service<IServiceIntegriteRessourcesDEleve>();
  bool LIncoherentes, LSansClasse, LMauvaiseClasse, LModifiees, LPartielle;
  std::vector<uint32_t> LBloquantes, LSubstituts;
  std::vector<TypeIntervalDateTime> LIntBloquants, LIntSubstituts;
  TDateTime LNoteB, LNoteS;
  const int LLignes = A.B->XiRelationRessourceEleve()->NbArticles();
  s->AnalyserAjoutEleveDansPartie(e, A.Grec, K1erMars, KFin, false, LIncoherentes, LSansClasse,
                                  LMauvaiseClasse, LBloquantes, LSubstituts, LIntBloquants,
                                  LIntSubstituts, LNoteB, LNoteS, LModifiees, LPartielle);
  EXPECT_FALSE(LIncoherentes || LSansClasse || LMauvaiseClasse || LPartielle);
  EXPECT_FALSE(LModifiees);  // the open end cut to the year's last day is no change
  EXPECT_EQ(LBloquantes, std::vector<uint32_t>{A.Latin});
  EXPECT_EQ(LIntBloquants, (std::vector<TypeIntervalDateTime>{{K1erMars, KDernier}}));
  EXPECT_EQ(LNoteB.Valeur, 0);
  EXPECT_EQ(A.B->XiRelationRessourceEleve()->NbArticles(), LLignes);
  // A part of another class: the wrong class, nothing else looked at.
  s->AnalyserAjoutEleveDansPartie(e, A.Chant3B, K1erMars, KFin, false, LIncoherentes, LSansClasse,
                                  LMauvaiseClasse, LBloquantes, LSubstituts, LIntBloquants,
                                  LIntSubstituts, LNoteB, LNoteS, LModifiees, LPartielle);
  EXPECT_TRUE(LMauvaiseClasse);
  EXPECT_TRUE(LBloquantes.empty());
}

TEST(PartiesDEleve, ViderSurDesSemainesParSuites) {
  TAnneeEssai A;
  std::vector<uint32_t> LEleves;
  for (int i = 0; i < 2; ++i) {
    LEleves.push_back(A.Eleve());
    A.Ligne(LEleves.back(), GR::Classe, A.C3A, 0, KFin);
    A.Ligne(LEleves.back(), GR::PartieDivision, A.Latin, 0, KFin);
  }
  TypeDomaine d;
  for (int w : {3, 4, 10}) d.AjouterSemaine(w);
  TParametresAnnee* an = A.B->ParametresAnnee();
  const TIntervalDatetimeDynArray LSuites = an->ListeIntervallesDeDomaine(d);
  ASSERT_EQ(LSuites.size(), 2u);
  A.Service()->ViderLaPartieSurLeDomaine(A.Latin, d, false, OOT_ContinuerSiErreur);
  for (uint32_t e : LEleves) {
    EXPECT_EQ(A.Lignes(e, GR::PartieDivision),
              (std::vector<TLigne>{
                  {A.Latin, 0, LSuites[0].DateDebut.Valeur - 1},
                  {A.Latin, LSuites[0].DateFin.Valeur + 1, LSuites[1].DateDebut.Valeur - 1},
                  {A.Latin, LSuites[1].DateFin.Valeur + 1, KFin}}));
  }
  EXPECT_EQ(A.Etat.Profondeur, 0);
}

TEST(PartiesDEleve, EnleverDesPartiesParEleve) {
  TAnneeEssai A;
  const uint32_t e1 = A.Eleve(), e2 = A.Eleve();
  for (uint32_t e : {e1, e2}) {
    A.Ligne(e, GR::Classe, A.C3A, 0, KFin);
    A.Ligne(e, GR::PartieDivision, A.Latin, 0, KFin);
  }
  // The second pupil names a part that is none: he fails whole, his Latin row kept.
  const TypePartiesDEleveDynArray LDemande = {{e1, {A.Latin}}, {e2, {A.Latin, 9999}}};
  IPtr<IResultat> r = A.Service()->EnleverLesElevesDesPartiesEntreLesDates(
      LDemande, 0, KFin, false, false, OOT_ContinuerSiErreur);
  std::vector<uint32_t> LEchecs;
  NumerosEnErreurDeResultat(r, LEchecs);
  EXPECT_EQ(LEchecs, std::vector<uint32_t>{e2});
  EXPECT_TRUE(A.Lignes(e1, GR::PartieDivision).empty());
  EXPECT_EQ(A.Lignes(e2, GR::PartieDivision), (std::vector<TLigne>{{A.Latin, 0, KFin}}));
  EXPECT_EQ(A.Etat.Profondeur, 0);
}

TEST(PartiesDEleve, ChangementDePartie) {
  const struct {
    const char* Cas;
    TPartie Apres;  // nil: none
    std::vector<TLigneCas> Lignes;
  } KCas[] = {
      {"du latin au grec le 1er mars",
       &TAnneeEssai::Grec,
       {{&TAnneeEssai::Latin, 0, K28Fevrier}, {&TAnneeEssai::Grec, K1erMars, KFin}}},
      {"sans partie d'arrivée : il quitte seulement",
       nullptr,
       {{&TAnneeEssai::Latin, 0, K28Fevrier}}},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    TAnneeEssai A;
    const uint32_t e = A.Eleve();
    A.Ligne(e, GR::Classe, A.C3A, 0, KFin);
    A.Ligne(e, GR::PartieDivision, A.Latin, 0, KFin);
    A.Service()->ChangerLEleveDePartieEntreLesDates(e, A.Latin, c.Apres ? A.*c.Apres : 0, K1erMars,
                                                    KFin, false, false);
    EXPECT_EQ(A.Lignes(e, GR::PartieDivision), Attendu(A, c.Lignes));
    EXPECT_EQ(A.Etat.Profondeur, 0);
  }
}

TEST(PartiesDEleve, LesElevesDUnCoursGAEV) {
  TAnneeEssai A;
  // A course given to the Allemand option of 3A all year.
  TypeDomaine LAnnee;
  LAnnee.AjouterIntervalle(1, 44);
  TypeCours c = A.E.Base.CoursValide();
  c.StatutCours = TypeStatutCours::EnseignementNormal;
  c.DomaineCours = LAnnee;
  const uint32_t LCours = A.E.Refs.Creer(A.B->XiCours(), c);
  TypeRelationCoursRessource r;
  A.B->XiRelationCoursRessource()->ValeursParDefaut(r);
  r.NumeroCours = LCours;
  r.GenreRessource = GR::PartieDivision;
  r.NumeroRessource = A.Allemand;
  r.DomaineRelation = LAnnee;
  r.NumeroMatiere = c.NumeroMatiere;
  r.NumeroAlternance = c.NumeroAlternance;
  A.E.Refs.Creer(A.B->XiRelationCoursRessource(), r);
  const uint32_t LSortant = A.Eleve(), LEntrant = A.Eleve();
  for (uint32_t e : {LSortant, LEntrant}) A.Ligne(e, GR::Classe, A.C3A, 0, KFin);
  A.Ligne(LSortant, GR::PartieDivision, A.Allemand, 0, KFin);
  TypeDomaine LFin;
  LFin.AjouterIntervalle(20, 44);
  TDateTime d1, d2;
  A.B->ParametresAnnee()->GetBornesDatesDomaine(LFin, d1, d2);
  A.Service()->ModifierLesElevesDuCoursGAEVSurLeDomaine(
      LCours, LFin, std::vector<uint32_t>{LSortant}, std::vector<uint32_t>{LEntrant}, false);
  EXPECT_EQ(A.Lignes(LSortant, GR::PartieDivision),
            (std::vector<TLigne>{{A.Allemand, 0, d1.Valeur - 1}}));
  EXPECT_EQ(A.Lignes(LEntrant, GR::PartieDivision),
            (std::vector<TLigne>{{A.Allemand, d1.Valeur, KFin}}));
  EXPECT_EQ(A.Etat.Profondeur, 0);
}

TEST(PartiesDEleve, DecalageDeLaBasePourUneAutreAnnee) {
  TAnneeEssai A;
  const double KNouvelle = KDernier + 364;
  const struct {
    double Debut, Fin;
    std::optional<std::pair<double, double>> Apres;  // none: deleted
  } KCas[] = {
      {KPremier, KDernier, std::pair{KPremier + 364, KNouvelle}},  // ended on the old last day
      {KPremier, KDernier - 10, std::pair{KPremier + 364, KDernier + 354}},
      {0, K1erMars, std::pair{0.0, K1erMars + 364}},      // no beginning stays so
      {K1erMars, KFin, std::pair{K1erMars + 364, KFin}},  // the open end stays open
      {KNouvelle - 5, KNouvelle, std::nullopt},           // starts after its clipped end
  };
  std::vector<uint32_t> LEleves;
  for (const auto& c : KCas) {
    LEleves.push_back(A.Eleve());
    A.Ligne(LEleves.back(), GR::Classe, A.C3A, c.Debut, c.Fin);
  }
  A.Service()->TraiterLesRessourcesDesElevesPourFabricationBaseExempleMv(364, KDernier, KNouvelle);
  for (size_t i = 0; i < std::size(KCas); ++i) {
    SCOPED_TRACE(i);
    std::vector<TLigne> LAttendu;
    if (KCas[i].Apres) LAttendu.emplace_back(A.C3A, KCas[i].Apres->first, KCas[i].Apres->second);
    EXPECT_EQ(A.Lignes(LEleves[i]), LAttendu);
  }
  EXPECT_EQ(A.Etat.Profondeur, 0);
}

}  // namespace
}  // namespace tessaron
