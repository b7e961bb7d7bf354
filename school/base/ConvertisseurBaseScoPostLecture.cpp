#include "school/base/ConvertisseurBaseScoPostLecture.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/CustomNetDonnee.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/interfaces/grading/ServiceSco_ExamenScolaire.h"
#include "school/interfaces/grading/ServiceSco_RelationExamenScolaireMetaMatiere.h"
#include "school/interfaces/grading/ServiceSco_SousItem.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/people/ServiceSco_Civilite.h"
#include "school/interfaces/settings/ServiceSco_ParametresConfiguration.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_MetaMatiere.h"
#include "school/interfaces/structure/ServiceSco_Niveau.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/queries/core/RequetesPlaces.h"

namespace tessaron {

TS_RESOURCESTRING(RS_EchecConvertisseurSco, u"%s : %s");

namespace {

// The numbers of a table's articles, in creation order: the walks delete
// and change articles as they go.
std::vector<uint32_t> NumerosConvertisseur(const TXiClientServeur_* AXi) {
  std::vector<uint32_t> r;
  for (int32_t i = 1; i <= AXi->NbArticles(); ++i) r.push_back(AXi->NumeroDeRang(i));
  return r;
}

UString ArticleConvertisseur(const TXiClientServeur_* AXi, uint32_t ANumero) {
  return Format(u"%s %d", {UString(AXi->ClassName()), ANumero});
}

// The first article of AXi whose record satisfies APredicat; 0 when none.
template <class X, class P>
uint32_t PremierArticleConvertisseur(X* AXi, P&& APredicat) {
  for (uint32_t n : NumerosConvertisseur(AXi))
    if (APredicat(AXi->Article(n))) return n;
  return 0;
}

bool EstExamenPredefini(TypeOrigineCreationExamenScolaire AOrigine) {
  return AOrigine == OCES_Pre_SerieGenerale ||
         AOrigine == OCES_Pre_SerieGeneraleOptionFacultative ||
         AOrigine == OCES_Pre_SerieProfessionnelle ||
         AOrigine == OCES_Pre_SerieProfessionnelleOptionAgricole;
}

struct TTextesExamenBrevet {
  TypeOrigineCreationExamenScolaire Origine;
  const char16_t* Abreviation;
  const char16_t* Libelle;
  const char16_t* LibelleOption;
};
constexpr TTextesExamenBrevet KTextesExamensBrevet2013[] = {
    {OCES_Pre_SerieGenerale, u"G", u"générale", u""},
    {OCES_Pre_SerieGeneraleOptionFacultative, u"G", u"générale option facultative",
     u"Option facultative"},
    {OCES_Pre_SerieProfessionnelle, u"SP", u"professionnelle sans option", u""},
    {OCES_Pre_SerieProfessionnelleOptionAgricole, u"SPA", u"professionnelle, option agricole",
     u"Option agricole"},
};

struct TLibellesMetaMatiereBrevet {
  TypeOrigineCreationMetaMatiere Origine;
  const char16_t* Libelle;
  const char16_t* LibelleLong;
};
constexpr TLibellesMetaMatiereBrevet KLibellesMetaMatieresBrevet2013[] = {
    {OCMM_Pre_Francais, u"FRANÇAIS", u"FRANÇAIS"},
    {OCMM_Pre_Mathematiques, u"MATHÉMATIQUES", u"MATHÉMATIQUES"},
    {OCMM_Pre_LV1, u"LV1", u"PREMIÈRE LANGUE VIVANTE"},
    {OCMM_Pre_EPS, u"EPS", u"ÉDUCATION PHYSIQUE ET SPORTIVE"},
    {OCMM_Pre_EducationMusicale, u"ÉDUCATION MUSICALE", u"ÉDUCATION MUSICALE"},
    {OCMM_Pre_LV2, u"LV2", u"DEUXIÈME LANGUE VIVANTE"},
    {OCMM_Pre_LangueRegionale, u"LANGUE RÉGIONALE", u"OPTION FACULTATIVE"},
    {OCMM_Pre_HistoireGeographie, u"HISTOIRE-GÉOGRAPHIE", u"HISTOIRE-GÉOGRAPHIE"},
    {OCMM_Pre_EducationCivique, u"ÉDUCATION CIVIQUE", u"ÉDUCATION CIVIQUE"},
    {OCMM_Pre_VieSocialeEtPprofessionnelle, u"PRÉVENTION SANTÉ ENVIRONNEMENT",
     u"PRÉVENTION SANTÉ ENVIRONNEMENT"},
    {OCMM_Pre_EducationArtistique, u"ÉDUCATION ARTISTIQUE", u"ÉDUCATION ARTISTIQUE"},
    {OCMM_Pre_HistGeoEdCivique, u"HIST-GÉO-ED.CIVIQUE", u"HISTOIRE GÉOGRAPHIE - ÉDUCATION CIVIQUE"},
    {OCMM_Pre_EconomieFamillialeEtSociale, u"ÉCONOMIE FAMILIALE ET SOCIALE",
     u"ÉCONOMIE FAMILIALE ET SOCIALE"},
    {OCMM_Pre_EducationSocioCulturelle, u"ÉDUCATION SOCIO-CULTURELLE",
     u"ÉDUCATION SOCIO-CULTURELLE"},
    {OCMM_Pre_SciencesTechnologie, u"SCIENCES ET TECHNOLOGIE", u"SCIENCES ET TECHNOLOGIE"},
    {OCMM_Pre_SectTechnAgricTert, u"TECHNO. SCIENCES. DEC. VIE PRO.",
     u"TECHNOLOGIE, SCIENCES ET DÉCOUVERTE DE LA VIE PROFESSIONNELLE ET DES MÉTIERS"},
    {OCMM_Pre_DecouvProfession6H, u"DÉCOUV. PROFESSION. 6H", u"DÉCOUVERTE PROFESSIONNELLE"},
    {OCMM_Pre_DecouvProfession3H, u"DÉCOUV. PROFESSION. 3H", u"OPTION FACULTATIVE"},
    {OCMM_Pre_NiveauA2EnLangueEtrangere, u"NIVEAU A2 EN LANGUE ÉTRANGÈRE", u"LANGUES VIVANTES"},
    {OCMM_Pre_NiveauA2EnLangueRegionale, u"NIVEAU A2 EN LANGUE RÉGIONALE",
     u"NIVEAU A2 EN LANGUE RÉGIONALE"},
};

// Open absences end at this place.
constexpr uint32_t KPlaceFinAbsenceOuverte = 4294967295u;

}  // namespace

// --- The common part.

void TConvertisseurBaseScoPostLecture::Convertir(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  FErreur = nullptr;
  Executer();
  AErreur = std::move(FErreur);
}

void TConvertisseurBaseScoPostLecture::Signaler(const UString& AArticle, const UString& AMessage) {
  AjouterErreur(Format(RS_EchecConvertisseurSco, {AArticle, AMessage}), FErreur, Nom());
}

std::vector<uint32_t> NumerosCroissants(const TCustomXi* ATable) {
  std::vector<uint32_t> r;
  if (!ATable) return r;
  r.reserve(static_cast<size_t>(ATable->NbArticles()));
  for (int32_t i = 1; i <= ATable->NbArticles(); ++i) r.push_back(ATable->NumeroDeRang(i));
  std::sort(r.begin(), r.end());
  return r;
}

UString TConvertisseurBaseScoPostLecture::NomArticle(const TCustomXi* ATable, uint32_t ANumero) {
  return UString(ATable->Classe().Nom) + u" " + DepuisUtf8(std::to_string(ANumero));
}

void TConvertisseurBaseScoPostLecture::Proteger(const UString& AArticle,
                                                const std::function<void()>& AAppel) {
  try {
    AAppel();
  } catch (const Exception& e) {
    Signaler(AArticle, e.Message());
  } catch (const std::exception& e) {
    Signaler(AArticle, DepuisUtf8(e.what()));
  }
}

// --- The five converters.

void TConvertisseurSuppressionArticlesVidesObsoletes::Executer() {
  if (FProduit != PCV_MALVERO || !(FVersion < TypeVersion{16})) return;
  TXiCivilite* LCivilites = FBaseXiSco->XiCivilite();
  if (uint32_t n = PremierArticleConvertisseur(LCivilites,
                                               [](const TypeCivilite& c) { return c.Nom.empty(); }))
    Proteger(ArticleConvertisseur(LCivilites, n),
             [&] { ServiceRequis<IServiceCivilite>(FBaseXiSco)->Supprimer(n); });
  TXiNiveau* LNiveaux = FBaseXiSco->XiNiveau();
  if (uint32_t n = PremierArticleConvertisseur(
          LNiveaux, [](const TypeNiveau& v) { return v.Libelle.empty(); }))
    Proteger(ArticleConvertisseur(LNiveaux, n),
             [&] { ServiceRequis<IServiceNiveau>(FBaseXiSco)->Supprimer(n); });
}

TConvertisseurGestionAbsenceEleveOuverte::TConvertisseurGestionAbsenceEleveOuverte(
    TBaseXiSco* ABase, THorlogeConvertisseurs AHorloge)
    : TConvertisseurBaseScoPostLecture(ABase),
      FHorloge(AHorloge ? std::move(AHorloge) : THorlogeConvertisseurs(&HeureCouranteModele)) {}

void TConvertisseurGestionAbsenceEleveOuverte::Executer() {
  TXiAbsenceEleve* LAbsences = FBaseXiSco->XiAbsenceEleve();
  std::vector<uint32_t> LOuvertes;
  for (uint32_t n : NumerosConvertisseur(LAbsences))
    if (LAbsences->Article(n).PlaceFin == KPlaceFinAbsenceOuverte) LOuvertes.push_back(n);
  if (LOuvertes.empty()) return;
  const double LDerniereDate = FBaseXiSco->ParametresAnnee()->GetDerniereDate();
  const bool LAnneeFinie = FHorloge() > LDerniereDate;
  uint32_t LPlaceFin = 0;
  if (LAnneeFinie) {
    // The end of the last slot of the day before the year's last date.
    const uint32_t LPlaces = FBaseXiSco->ParametresGrille()->GetPlacesParJour();
    const double LHeureFin =
        FBaseXiSco->XiLibelleHoraire()->GetHeure(H_Fin, LPlaces > 0 ? LPlaces - 1 : 0);
    LPlaceFin = static_cast<uint32_t>(FBaseXiSco->RequetesPlaces()->PlaceAbsolueDeDateHeure(
        TDateTime(LDerniereDate - 1 + LHeureFin)));
  }
  for (uint32_t n : LOuvertes) {
    Proteger(ArticleConvertisseur(LAbsences, n), [&] {
      if (LAnneeFinie) {
        ServiceRequis<IServiceAbsenceEleve>(FBaseXiSco)->ModifierPlaceFin(n, LPlaceFin);
        return;
      }
      int32_t LDemiJournees = 0;
      TypeModeCalculDJBulletin LMode = DJBrute;
      ServiceRequis<ICalculDJBulletinAbsenceEleve>(FBaseXiSco)
          ->CalculerSurGrille(n, LDemiJournees, LMode);
      ServiceRequis<IServiceAbsenceEleve>(FBaseXiSco)->ModifierDJBulletin(n, LDemiJournees, LMode);
    });
  }
}

void TConvertisseurSousItemB2ISelonConsignesNov2010::Executer() {
  static constexpr std::array<std::pair<const char16_t*, const char16_t*>, 5> KPaires = {
      {{u"C1.4", u"IC1"},
       {u"C1.6", u"IC3"},
       {u"C4.2", u"IC12"},
       {u"C4.5", u"IC14"},
       {u"C5.1", u"IC17"}}};
  TXiSousItem* LSousItems = FBaseXiSco->XiSousItem();
  TXiCompetence* LCompetences = FBaseXiSco->XiCompetence();
  for (const auto& LPaire : KPaires) {
    const UStringView LCode = LPaire.first, LIdCompetence = LPaire.second;
    const uint32_t LSousItem = PremierArticleConvertisseur(
        LSousItems, [&](const TypeSousItem& s) { return s.Code == LCode; });
    const uint32_t LCompetence = PremierArticleConvertisseur(
        LCompetences, [&](const TypeCompetence& c) { return c.IdCompetence == LIdCompetence; });
    TypeSousItem LEnregistrement;
    if (!LSousItem || !LCompetence || !LSousItems->Lire(LSousItem, LEnregistrement)) continue;
    LEnregistrement.NumeroCompetence = LCompetence;
    Proteger(ArticleConvertisseur(LSousItems, LSousItem), [&] {
      ServiceRequis<IServiceSousItem>(FBaseXiSco)->Modifier(LSousItem, LEnregistrement);
    });
  }
}

void TConvertisseurMiseAJourBrevet2013::Executer() {
  TXiExamenScolaire* LExamens = FBaseXiSco->XiExamenScolaire();
  auto EstExamenUtilisateur = [&](uint32_t AExamen) {
    return AExamen != 0 && LExamens->ArticleExiste(AExamen) &&
           !EstExamenPredefini(LExamens->Article(AExamen).OrigineCreation);
  };
  const uint32_t LExamenGeneral = LExamens->GetNumeroStd(OCES_Pre_SerieGenerale);
  // The classes of a user's exam take the general series, all at once.
  TXiClasse* LClasses = FBaseXiSco->XiClasse();
  std::vector<uint32_t> LClassesExamen;
  for (uint32_t n : NumerosConvertisseur(LClasses))
    if (EstExamenUtilisateur(LClasses->Article(n).NumeroExamenScolaire))
      LClassesExamen.push_back(n);
  if (!LClassesExamen.empty())
    Proteger(LClasses->ClassName(), [&] {
      IPtr<IResultat> r = ServiceRequis<IServiceClasse>(FBaseXiSco)
                              ->ModifierExamenScolaireTableau(LClassesExamen, LExamenGeneral,
                                                              OOT_ContinuerSiErreur);
      if (r && r->EstErreur()) Signaler(LClasses->ClassName(), r->GetMessage());
    });
  // The exam links go one by one, then the users' exams.
  TXiRelationExamenScolaireMetaMatiere* LRelations =
      FBaseXiSco->XiRelationExamenScolaireMetaMatiere();
  for (uint32_t n : NumerosConvertisseur(LRelations))
    Proteger(ArticleConvertisseur(LRelations, n), [&] {
      ServiceRequis<IServiceRelationExamenScolaireMetaMatiere>(FBaseXiSco)->Supprimer(n);
    });
  for (uint32_t n : NumerosConvertisseur(LExamens))
    if (!EstExamenPredefini(LExamens->Article(n).OrigineCreation))
      Proteger(ArticleConvertisseur(LExamens, n),
               [&] { ServiceRequis<IServiceExamenScolaire>(FBaseXiSco)->Supprimer(n); });
  Proteger(LRelations->ClassName(), [&] {
    FBaseXiSco->TraiterArticlesInitiaux(&TXiRelationExamenScolaireMetaMatiere::ClasseStatique(),
                                        true);
  });
  // The texts of the predefined exams.
  for (uint32_t n : NumerosConvertisseur(LExamens)) {
    TypeExamenScolaire e = LExamens->Article(n);
    for (const auto& t : KTextesExamensBrevet2013) {
      if (t.Origine != e.OrigineCreation) continue;
      e.Abreviation = t.Abreviation;
      e.LibelleCourt = t.Libelle;
      e.LibelleLong = t.Libelle;
      e.LibelleOption = t.LibelleOption;
      Proteger(ArticleConvertisseur(LExamens, n),
               [&] { ServiceRequis<IServiceExamenScolaire>(FBaseXiSco)->Modifier(n, e); });
    }
  }
  // The labels of the predefined meta-subjects.
  TXiMetaMatiere* LMetas = FBaseXiSco->XiMetaMatiere();
  for (uint32_t n : NumerosConvertisseur(LMetas)) {
    TypeMetaMatiere m = LMetas->Article(n);
    for (const auto& t : KLibellesMetaMatieresBrevet2013) {
      if (t.Origine != m.OrigineCreation) continue;
      if (m.LibelleLong != t.LibelleLong) m.LibelleLong = t.LibelleLong;
      if (m.Libelle != t.Libelle &&
          !PremierArticleConvertisseur(
              LMetas, [&](const TypeMetaMatiere& a) { return a.Libelle == t.Libelle; }))
        m.Libelle = t.Libelle;
      Proteger(ArticleConvertisseur(LMetas, n),
               [&] { ServiceRequis<IServiceMetaMatiere>(FBaseXiSco)->Modifier(n, m, true); });
    }
  }
  Proteger(u"TParametresConfiguration", [&] {
    ServiceRequis<IServiceParametresConfiguration>(FBaseXiSco)->ModifierMiseAJourBrevet(false);
  });
}

void TConvertisseurMiseAJourBrevet2014::Executer() {
  const uint32_t LVieScolaire = FBaseXiSco->XiMetaMatiere()->GetNumeroVieScolaire();
  if (!LVieScolaire) return;
  TXiRelationExamenScolaireMetaMatiere* LRelations =
      FBaseXiSco->XiRelationExamenScolaireMetaMatiere();
  for (uint32_t n : NumerosConvertisseur(LRelations))
    if (LRelations->Article(n).NumeroMetaMatiere == LVieScolaire)
      Proteger(ArticleConvertisseur(LRelations, n), [&] {
        ServiceRequis<IServiceRelationExamenScolaireMetaMatiere>(FBaseXiSco)->Supprimer(n);
      });
}

void InscrireConvertisseursPostLectureSco(TDictionnaireConvertisseurs& ADictionnaire,
                                          TBaseXiSco* ABase, TypeProduitCorvalis AProduit,
                                          const TypeVersion& AVersion,
                                          THorlogeConvertisseurs AHorloge) {
  auto Inscrire = [&](const IPtr<TConvertisseurBaseScoPostLecture>& c) {
    ADictionnaire.AjouterConvertisseur(c->Nom(), IPtr<IInterface>(c));
  };
  Inscrire(Nouveau<TConvertisseurSuppressionArticlesVidesObsoletes>(AProduit, ABase, AVersion));
  Inscrire(Nouveau<TConvertisseurGestionAbsenceEleveOuverte>(ABase, std::move(AHorloge)));
  if (AProduit == PCV_MALVERO && AVersion < TypeVersion{12, 0, 0, 11})
    Inscrire(Nouveau<TConvertisseurSousItemB2ISelonConsignesNov2010>(ABase));
  if (AVersion < TypeVersion{24}) Inscrire(Nouveau<TConvertisseurMiseAJourBrevet2013>(ABase));
  if (AVersion < TypeVersion{24, 0, 5, 14})
    Inscrire(Nouveau<TConvertisseurMiseAJourBrevet2014>(ABase));
}

}  // namespace tessaron
