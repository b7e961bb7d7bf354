// The workbook queries over the lesson base of the timetable tests, with
// the workbook and progression tables in a small base beside it: the title
// of a content with its folders, the date of an entry, and the weeks that a
// visa locks against a new entry.
#include <gtest/gtest.h>

#include <initializer_list>

#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/queries/grading/RequetesCahierDeTexte.h"
#include "school/queries/grading/RequetesVisuCahierDeTexte.h"
#include "school/queries/timetable/tests/BaseCoursEleveEssai.h"

namespace tessaron {
namespace requetes_cahier_de_texte_test {

using base_cours_eleve_essai::SemainesEssai;
using base_cours_eleve_essai::TEssaiCoursEleve;

// The workbook's tables; the entries' courses are the lesson base's, not
// checked here.
class TBaseCahiersEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseCahiersEssai, TBaseXi)
  TBaseCahiersEssai() : TBaseXi(0) {}
  void CreerTables() override {
    Contenus = CreerNonCompte<TXiContenuDeCours>();
    Travaux = CreerNonCompte<TXiTravailAFaire>();
    Progressions = CreerNonCompte<TXiProgression>();
    Dossiers = CreerNonCompte<TXiDossierProgression>(Progressions);
    Arbre = CreerNonCompte<TXiRelationDossierProgression>(Dossiers);
    Placements = CreerNonCompte<TXiRelationDossierProgressionElement>(Contenus, Travaux, Dossiers);
    Cahiers = CreerNonCompte<TXiCahierDeTexte>();
    Visas = CreerNonCompte<TXiVisaCahierDeTexte>(Cahiers);
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Contenus, Travaux, Progressions, Dossiers, Arbre, Placements, Cahiers, Visas})
      AjouterTable(t);
  }
  void DeclarerGenres() override {
    GenresAssoc()->Associer(tGECDT_ContenuDeCours, Contenus);
    GenresAssoc()->Associer(tGECDT_TravailAFaire, Travaux);
  }

  TXiContenuDeCours* Contenus = nullptr;
  TXiTravailAFaire* Travaux = nullptr;
  TXiProgression* Progressions = nullptr;
  TXiDossierProgression* Dossiers = nullptr;
  TXiRelationDossierProgression* Arbre = nullptr;
  TXiRelationDossierProgressionElement* Placements = nullptr;
  TXiCahierDeTexte* Cahiers = nullptr;
  TXiVisaCahierDeTexte* Visas = nullptr;

 protected:
  ~TBaseCahiersEssai() override = default;
};

class RequetesCahierDeTexteTest : public TEssaiCoursEleve {
 protected:
  RequetesCahierDeTexteTest() {
    Configuration->InitialiserValeursParDefaut();
    Requetes = Nouveau<TRequetesCahierDeTexte>(
        C->Cahiers, C->Contenus, C->Visas, Base->Cours, C->Placements, C->Dossiers, C->Arbre,
        Base->RequetesCours, Base->EmploiDuTemps, Configuration.get());
  }
  ~RequetesCahierDeTexteTest() override { C->Detruire(); }

  template <class T, class F>
  static uint32_t Ligne(TXiSco<T>* ATable, F AFill) {
    T r;
    ATable->InitialiserArticle(&r);
    AFill(r);
    return ATable->CreerArticle(r);
  }
  uint32_t Dossier(const char16_t* ATitre, uint32_t APere = 0) {
    if (FProgression == 0)
      FProgression = Ligne(C->Progressions, [](TypeProgression& p) { p.Titre = u"P"; });
    const uint32_t d = Ligne(C->Dossiers, [&](TypeDossierProgression& x) {
      x.NumeroProgression = FProgression;
      x.Titre = ATitre;
      x.Ordre = APere ? 0 : 1;
    });
    if (APere)
      Ligne(C->Arbre, [&](TypeRelationDossierProgression& r) {
        r.NumeroPere = APere;
        r.NumeroFils = d;
      });
    return d;
  }
  uint32_t Contenu(const char16_t* ATitre, uint32_t ADossier = 0) {
    const uint32_t c = Ligne(C->Contenus, [&](TypeContenuDeCours& x) { x.Titre = ATitre; });
    if (ADossier)
      Ligne(C->Placements, [&](TypeRelationDossierProgressionElement& r) {
        r.NumeroDossierProgression = ADossier;
        r.NumeroElementCDT = c;
      });
    return c;
  }
  uint32_t Cahier(uint32_t ACours, int32_t ASemaine) {
    return Ligne(C->Cahiers, [&](TypeCahierDeTexte& x) {
      x.NumeroCours = ACours;
      x.Domaine = SemainesEssai(ASemaine, ASemaine);
    });
  }
  void Viser(uint32_t ACahier, TypeGenreIndividuAuteur AGenre) {
    Ligne(C->Visas, [&](TypeVisaCahierDeTexte& v) {
      v.NumeroCahierDeTexte = ACahier;
      v.GenreIndividu = AGenre;
    });
  }

  TBaseCahiersEssai* C = CreerNonCompte<TBaseCahiersEssai>();
  IPtr<TParametresConfiguration> Configuration = Nouveau<TParametresConfiguration>(&Annee(), true);
  IPtr<TRequetesCahierDeTexte> Requetes;
  uint32_t FProgression = 0;
};

TEST_F(RequetesCahierDeTexteTest, TitleOfAContentWithItsFolders) {
  const uint32_t LChapitre = Dossier(u"Chapitre 1");
  const uint32_t LSansTitre = Dossier(u"", LChapitre);
  const uint32_t LSection = Dossier(u"Fractions", LChapitre);
  const uint32_t LSeul = Contenu(u"Révisions");
  const uint32_t LSousSansTitre = Contenu(u"Exercices", LSansTitre);
  const uint32_t LSousSection = Contenu(u"Cours", LSection);
  const uint32_t LRacine = Contenu(u"Plan", LChapitre);
  struct TCas {
    uint32_t Contenu;
    TypeOptionTitreContenu Option;
    const char16_t* Attendu;
  };
  const TCas LCas[] = {
      {LSeul, tOTC_DossierSousDossierTitre, u"Révisions"},
      {LSousSansTitre, tOTC_Titre, u"Exercices"},
      {LSousSansTitre, tOTC_SousDossierTitre, u"Exercices"},
      {LSousSansTitre, tOTC_DossierSousDossierTitre, u"Chapitre 1 - Exercices"},
      {LSousSection, tOTC_SousDossierTitre, u"Fractions : Cours"},
      {LSousSection, tOTC_DossierSousDossierTitre, u"Chapitre 1 - Fractions : Cours"},
      {LRacine, tOTC_DossierSousDossierTitre, u"Chapitre 1 : Plan"},
      {999, tOTC_Titre, u""},
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(Requetes->TitreContenu(c.Contenu, c.Option), UString(c.Attendu))
        << c.Contenu << " option " << int(c.Option);
  const auto LVisu = Nouveau<TRequetesVisuCahierDeTexte>(C->Progressions, C->Dossiers);
  EXPECT_EQ(LVisu->TitreDossierProgression(LSection), UString(u"Fractions"));
  EXPECT_EQ(LVisu->TitreProgression(999), UString());
}

TEST_F(RequetesCahierDeTexteTest, AVisaLocksTheWeekOnlyUnderTheSetting) {
  const uint32_t K = CreerCours();
  Relier(K, G::Professeur, Professeur(), SemainesEssai(1, 40));
  Relier(K, G::Classe, Classe(), SemainesEssai(1, 40));
  const uint32_t LVise = Cahier(K, 5);
  Viser(LVise, GIA_Inspecteur);
  Cahier(K, 6);
  struct TCas {
    const char* Nom;
    bool Verrouiller;
    int32_t Semaine;
    bool Attendu;
  };
  const TCas LCas[] = {
      {"a visaed week, unlocked", false, 5, true},
      {"a visaed week, locked", true, 5, false},
      {"an entry without visa, locked", true, 6, true},
      {"a week without entry, locked", true, 7, true},
      {"a week the course does not run", false, 45, false},
  };
  for (const TCas& c : LCas) {
    Configuration->SetVerrouillerCDTVises(c.Verrouiller);
    EXPECT_EQ(Requetes->PeutRecevoirCahierDeTexte(K, c.Semaine, false), c.Attendu) << c.Nom;
  }
  EXPECT_FALSE(Requetes->PeutRecevoirCahierDeTexte(9999, 5, false));

  EXPECT_EQ(Requetes->DateCahierDeTexte(LVise).Valeur, DateDePlace(5, 8).Valeur);
  EXPECT_EQ(Requetes->DateCahierDeTexte(Cahier(K, 45)).Valeur, 0.0) << "outside the course's weeks";
  EXPECT_EQ(Requetes->DateCahierDeTexte(Cahier(0, 5)).Valeur, 0.0);
}

}  // namespace requetes_cahier_de_texte_test
}  // namespace tessaron
