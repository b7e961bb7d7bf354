// Stored forms of acquisition levels, marks, exam marks, competence levels,
// grading periods, competence pillars, former teachers and progressions.
#include <cstdint>
#include <vector>

#include "database/DictionnaireConvertisseurs.h"
#include "database/NetBase.h"
#include "database/ServiceBaseXi.h"
#include "database/XiCS.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ConvertisseurBaseScoPostLecture.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/grading/FormesScoCompetences.h"
#include "school/forms/grading/FormesScoCompetencesImport.h"
#include "school/forms/structure/FormesScoCompetencesOutils.h"
#include "school/interfaces/grading/ServiceSco_NiveauDAcquisition.h"
#include "school/interfaces/grading/ServiceSco_PeriodeNotation.h"
#include "school/interfaces/grading/ServiceSco_Progression.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/model/structure/TableSco_Niveau.h"

namespace tessaron {

TS_RESOURCESTRING(RS_CptNiveauExpert, u"Expert");
TS_RESOURCESTRING(RS_CptNiveauAcquis, u"Acquis");
TS_RESOURCESTRING(RS_CptNiveauPresqueAcquis, u"Presque acquis");
TS_RESOURCESTRING(RS_CptNiveauEnCoursAcquisition, u"En cours d'acquisition");
TS_RESOURCESTRING(RS_CptNiveauDebutAcquisition, u"Début d'acquisition");
TS_RESOURCESTRING(RS_CptNiveauNonAcquis, u"Non acquis");
TS_RESOURCESTRING(RS_CptNiveauAbsent, u"Absent");
TS_RESOURCESTRING(RS_CptNiveauNonEvalue, u"Non évalué");
TS_RESOURCESTRING(RS_CptPeriodeTrimestre1, u"Trimestre 1");
TS_RESOURCESTRING(RS_CptPeriodeTrimestre2, u"Trimestre 2");
TS_RESOURCESTRING(RS_CptPeriodeTrimestre3, u"Trimestre 3");
TS_RESOURCESTRING(RS_CptPeriodeSemestre1, u"Semestre 1");
TS_RESOURCESTRING(RS_CptPeriodeSemestre2, u"Semestre 2");
TS_RESOURCESTRING(RS_CptPeriodeAnnuelle, u"Année continue");
TS_RESOURCESTRING(RS_CptPeriodeBacBlanc, u"Bac blanc");
TS_RESOURCESTRING(RS_CptPeriodeBrevetBlanc, u"Brevet blanc");
TS_RESOURCESTRING(RS_CptPeriodeHorsPeriode, u"Hors période");

// --- References.

void TNetNoteDEleve::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back({.ChampIdent = u"IdentEleve",
               .ChampNumero = u"NumeroEleve",
               .Cible = &TXiEleve::ClasseStatique(),
               .Obligatoire = true});
  r.push_back({.ChampIdent = u"IdentDevoir",
               .ChampNumero = u"NumeroDevoir",
               .Cible = &TXiDevoir::ClasseStatique(),
               .Obligatoire = true});
}

void TNetNoteExamen::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back({.ChampIdent = u"IdentEleve",
               .ChampNumero = u"NumeroEleve",
               .Cible = &TXiEleve::ClasseStatique(),
               .Obligatoire = true});
  r.push_back({.ChampIdent = u"IdentMetaMatiere",
               .ChampNumero = u"NumeroMetaMatiere",
               .Cible = &TXiMetaMatiere::ClasseStatique(),
               .Obligatoire = true});
  r.push_back({.ChampIdent = u"IdentPeriodeNotation",
               .ChampNumero = u"NumeroPeriodeNotation",
               .Cible = &TXiPeriodeNotation::ClasseStatique()});
}

void TNetProfesseurHistorique::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back({.ChampIdent = u"IdentCivilite",
               .ChampNumero = u"NumeroCivilite",
               .Cible = &TXiCivilite::ClasseStatique()});
}

void ReferencesProgression(std::vector<TReferenceStockee>& r) {
  r.push_back({.ChampIdent = u"IdentNiveau",
               .ChampNumero = u"NumeroNiveau",
               .Cible = &TXiNiveau::ClasseStatique(),
               .Obligatoire = true});
  r.push_back({.ChampIdent = u"IdentMatiere",
               .ChampNumero = u"NumeroMatiere",
               .Cible = &TXiMatiere::ClasseStatique(),
               .Obligatoire = true});
}

namespace formes_competences2 {

// --- NIVEAUDACQUISITION.

struct TNiveauPredefini {
  TypeOrigineCreationNiveauDAcquisition Origine;
  const TChaineRessource* Libelle;
  const char16_t* Abreviation;
  TColor Couleur;
  TypeChoixValidationCompetence ActifPour;
  bool Modifiable;
};
const TypeChoixValidationCompetence KTous{tGVC_Evaluation, tGVC_Item, tGVC_Competence};
const TNiveauPredefini KNiveaux[] = {
    {OCNDA_Expert, &RS_CptNiveauExpert, u"A+", 32768, {tGVC_Evaluation}, true},
    {OCNDA_Acquis, &RS_CptNiveauAcquis, u"A", 32768, KTous, false},
    {OCNDA_PresqueAcquis, &RS_CptNiveauPresqueAcquis, u"B", 32768, {tGVC_Evaluation}, true},
    {OCNDA_EnCoursAcquisition,
     &RS_CptNiveauEnCoursAcquisition,
     u"C",
     65535,
     {tGVC_Evaluation},
     true},
    {OCNDA_DebutAcquisition, &RS_CptNiveauDebutAcquisition, u"D", 65535, {tGVC_Evaluation}, true},
    {OCNDA_NonAcquis, &RS_CptNiveauNonAcquis, u"N", 255, KTous, false},
    {OCNDA_Absent, &RS_CptNiveauAbsent, u"Abs", 16777215, KTous, false},
    {OCNDA_NonEvalue, &RS_CptNiveauNonEvalue, u"Ne", 16777215, {tGVC_Competence}, false},
};

class TGestionnaireArticlesInitiauxNiveauDAcquisition : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiNiveauDAcquisition* t = FBaseXiSco->XiNiveauDAcquisition();
    // The predefined levels found or made are kept from deletion.
    t->ViderArticlesProteges();
    for (const TNiveauPredefini& p : KNiveaux) {
      // Looked up by origin only.
      const uint32_t LNiveau = TrouverOuCreerParOrigine(
          t, p.Origine, [](const TypeNiveauDAcquisition&) { return false; },
          [&] {
            uint32_t c = 0;
            if (IPtr<IServiceNiveauDAcquisition> s =
                    ServiceRecense<IServiceNiveauDAcquisition>(FBaseXiSco)) {
              TypeNiveauDAcquisition r;
              t->ValeursParDefaut(r);
              r.OrigineCreation = p.Origine;
              r.Ordre = static_cast<int32_t>(p.Origine);
              r.Libelle = Charger(*p.Libelle);
              r.Abreviation = p.Abreviation;
              r.Couleur = p.Couleur;
              r.ActifPour = p.ActifPour;
              r.Modifiable = p.Modifiable;
              s->CreerSurModele(r, c);
            }
            return c;
          },
          ARechercheSeule, false);
      t->ProtegerArticle(LNiveau);
    }
  }
};

// --- PERIODENOTATION.

struct TPeriodePredefinie {
  TypeOrigineCreationPeriodeNotation Origine;
  const TChaineRessource* Libelle;
  const char16_t* Abreviation;
  TypePeriodeDeNotation Infos;
  bool Modifiable;
};
const TPeriodePredefinie KPeriodes[] = {
    {OCPN_Pre_Trimestre1,
     &RS_CptPeriodeTrimestre1,
     u"T1",
     {TypeGenreNotation::Trimestrielle, TypeNotationTrimestrielle::Trimestre1,
      TypeNotationSemestrielle::Semestre1},
     false},
    {OCPN_Pre_Trimestre2,
     &RS_CptPeriodeTrimestre2,
     u"T2",
     {TypeGenreNotation::Trimestrielle, TypeNotationTrimestrielle::Trimestre2,
      TypeNotationSemestrielle::Semestre1},
     false},
    {OCPN_Pre_Trimestre3,
     &RS_CptPeriodeTrimestre3,
     u"T3",
     {TypeGenreNotation::Trimestrielle, TypeNotationTrimestrielle::Trimestre3,
      TypeNotationSemestrielle::Semestre1},
     false},
    {OCPN_Pre_Semestre1,
     &RS_CptPeriodeSemestre1,
     u"S1",
     {TypeGenreNotation::Semestrielle, TypeNotationTrimestrielle::Trimestre1,
      TypeNotationSemestrielle::Semestre1},
     false},
    {OCPN_Pre_Semestre2,
     &RS_CptPeriodeSemestre2,
     u"S2",
     {TypeGenreNotation::Semestrielle, TypeNotationTrimestrielle::Trimestre1,
      TypeNotationSemestrielle::Semestre2},
     false},
    {OCPN_Pre_Annuelle,
     &RS_CptPeriodeAnnuelle,
     u"AC",
     {TypeGenreNotation::Annuelle, TypeNotationTrimestrielle::Trimestre1,
      TypeNotationSemestrielle::Semestre1},
     false},
};
const TPeriodePredefinie KPeriodesExplicites[] = {
    {OCPN_Expl_BacBlanc, &RS_CptPeriodeBacBlanc, u"", {}, true},
    {OCPN_Expl_BrevetBlanc, &RS_CptPeriodeBrevetBlanc, u"", {}, true},
    {OCPN_Expl_HorsPeriode, &RS_CptPeriodeHorsPeriode, u"", {}, true},
};

class TGestionnaireArticlesInitiauxPeriodeNotation : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiPeriodeNotation* t = FBaseXiSco->XiPeriodeNotation();
    int32_t k = 0;
    for (const TPeriodePredefinie& p : KPeriodes)
      t->SetNumeroStd(k++, Trouver(t, p, ARechercheSeule));
  }
  void CompleterTableVide(int32_t ANombreArticles) override {
    if (ANombreArticles != 0) return;
    for (const TPeriodePredefinie& p : KPeriodesExplicites)
      Trouver(FBaseXiSco->XiPeriodeNotation(), p, false);
  }

 private:
  uint32_t Trouver(TXiPeriodeNotation* t, const TPeriodePredefinie& p, bool ARechercheSeule) {
    const UString LLibelle = Charger(*p.Libelle);
    return TrouverOuCreerParOrigine(
        t, p.Origine, [&](const TypePeriodeNotation& r) { return r.Libelle == LLibelle; },
        [&] {
          uint32_t c = 0;
          if (IPtr<IServicePeriodeNotation> s = ServiceRecense<IServicePeriodeNotation>(FBaseXiSco))
            s->Creer(LLibelle, p.Abreviation, p.Infos.GenreNotation, p.Infos.NotationTrimestrielle,
                     p.Infos.NotationSemestrielle, p.Modifiable, c);
          return c;
        },
        ARechercheSeule, false);
  }
};

// --- PALIER: from the competence framework file.

class TGestionnaireArticlesInitiauxPalier : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CompleterTableVide(int32_t ANombreArticles) override {
    if (ANombreArticles != 0) return;
    if (IPtr<TImportateurCompetences> i =
            TImportateurCompetenceFactrory::GetImportateurCompetence(FBaseXiSco, false, true))
      i->ImporterPaliers();
  }
};

class TGestionnaireArticlesInitiauxBaseCompetence : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CompleterTableVide(int32_t ANombreArticles) override {
    if (ANombreArticles != 0) return;
    if (IPtr<TImportateurCompetences> i =
            TImportateurCompetenceFactrory::GetImportateurCompetence(FBaseXiSco, false, true)) {
      i->ImporterPaliers();
      i->ImporterTout(3, i->Suppression, 0);
    }
  }
};

// In a conversion of a file below 21 whose pillars are read, the framework
// is brought up to the file at the end of the read and no creator runs;
// below 21 without conversion, neither; otherwise the creator.
void InscrireCompetences(TNetXi& AForme) {
  auto* b = dynamic_cast<TNetBase*>(AForme.GetOwner());
  auto* s = dynamic_cast<TBaseXiSco*>(AForme.GetBase());
  if (!b || !s) return;
  IPtr<IGestionnaireArticlesInitiaux> LCreateur;
  if (b->GetVersion() >= TypeVersion{21}) {
    LCreateur = Nouveau<TGestionnaireArticlesInitiauxBaseCompetence>(s);
  } else if (TDictionnaireConvertisseurs* c = b->GetConvertisseurs()) {
    if (!c->ContainsKey(KConvertisseurCompetencesXML))
      if (IPtr<TImportateurCompetences> i =
              TImportateurCompetenceFactrory::GetImportateurCompetence(s, false, true))
        c->AjouterConvertisseur(KConvertisseurCompetencesXML, IPtr<IInterface>(i));
  }
  s->DeclarerGestionnaireArticlesInitiaux(TXiPilierDeCompetence::ClasseStatique(), LCreateur);
}

class TConvertisseurCreationProgressionParDefautAvant21 : public TConvertisseurBaseScoPostLecture {
 public:
  TS_CLASSE(TConvertisseurCreationProgressionParDefautAvant21, TConvertisseurBaseScoPostLecture)
  using TConvertisseurBaseScoPostLecture::TConvertisseurBaseScoPostLecture;
  UString Nom() const override { return KConvertisseurProgressionsParDefaut; }
  // A failure is swallowed: the converter reports no error.
  void Convertir(IPtr<IErreur>&) override {
    try {
      Executer();
    } catch (...) {
      TracerEchecArticleInitial(FBaseXiSco->XiProgression(), 0,
                                MessageDe(std::current_exception(), u"?"));
    }
  }

 protected:
  void Executer() override {
    if (IPtr<IServiceProgression> s = ServiceRecense<IServiceProgression>(FBaseXiSco))
      s->CreerParDefaut();
  }
};

}  // namespace formes_competences2

// --- Declarations.

const TDeclarationTableStockee& DeclarationNiveauDAcquisition() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"NIVEAUDACQUISITION", &TXiNiveauDAcquisition::ClasseStatique(),
                      &ConstruireForme<TNetNiveauDAcquisition>,
                      DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0},
                                     TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0}));
    r.Createur = CreateurGroupeCompetences<
        formes_competences2::TGestionnaireArticlesInitiauxNiveauDAcquisition>();
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationNoteDEleve() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"NOTEDELEVE", &TXiNoteDEleve::ClasseStatique(), &ConstruireForme<TNetNoteDEleve>,
      DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0}, TypeVersion()));
  return d;
}

const TDeclarationTableStockee& DeclarationNoteExamen() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"NOTEEXAMEN", &TXiNoteExamen::ClasseStatique(), &ConstruireForme<TNetNoteExamen>,
      DepuisProduits(TypeVersion{21, 0, 0, 0}, TypeVersion{21, 0, 0, 0}, TypeVersion{21, 0, 0, 0},
                     TypeVersion{21, 0, 0, 0}));
  return d;
}

const TDeclarationTableStockee& DeclarationPalier() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"PALIER", &TXiPalier::ClasseStatique(), &ConstruireForme<TNetPalier>,
                      DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{16, 0, 0, 0},
                                     TypeVersion{12, 0, 0, 0}));
    r.FormesAnciennes = {{TypeVersion{21}, &ConstruireForme<TNetPalierAvant21>}};
    r.Createur =
        CreateurGroupeCompetences<formes_competences2::TGestionnaireArticlesInitiauxPalier>();
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationPeriodeNotation() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"PERIODENOTATION", &TXiPeriodeNotation::ClasseStatique(),
                      &ConstruireForme<TNetPeriodeNotation>,
                      DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion(), TypeVersion()));
    r.Createur = CreateurGroupeCompetences<
        formes_competences2::TGestionnaireArticlesInitiauxPeriodeNotation>();
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationPilierDeCompetence() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"PILIERDECOMPETENCE", &TXiPilierDeCompetence::ClasseStatique(),
                      &ConstruireForme<TNetPilierDeCompetence>,
                      DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{16, 0, 0, 0},
                                     TypeVersion{10, 0, 0, 0}));
    // The creator or the converter is chosen with the form.
    r.ActionsPostLecture = &formes_competences2::InscrireCompetences;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationProfesseurHistorique() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"PROFESSEURHISTORIQUE", &TXiProfesseurHistorique::ClasseStatique(),
      &ConstruireForme<TNetProfesseurHistorique>,
      DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{16, 0, 0, 0}, TypeVersion{12, 0, 0, 0}));
  return d;
}

const TDeclarationTableStockee& DeclarationProgression() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"PROGRESSION", &TXiProgression::ClasseStatique(), &ConstruireForme<TNetProgression>,
        DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0},
                       TypeVersion{20, 0, 0, 0}));
    // Every product by version: the files below 23.0.0.0 lack EstPublic.
    r.FormesAnciennes = {{TypeVersion{23, 0, 0, 0}, &ConstruireForme<TNetProgressionAvant23>}};
    r.Convertisseurs = [](TNetBase& b, TDictionnaireConvertisseurs& c) {
      if (b.GetProduit() != PCV_MALVERO || b.GetVersion() >= TypeVersion{21} ||
          c.ContainsKey(KConvertisseurProgressionsParDefaut))
        return;
      if (auto* s = dynamic_cast<TBaseXiSco*>(b.GetBaseXi()))
        c.AjouterConvertisseur(
            KConvertisseurProgressionsParDefaut,
            IPtr<IInterface>(
                Nouveau<formes_competences2::TConvertisseurCreationProgressionParDefautAvant21>(
                    s)));
    };
    return r;
  }();
  return d;
}

}  // namespace tessaron
