// The transfer steps of the national staff data: disciplines, subjects and
// modalities, each from the establishment's staging records through the
// base's services.
#include <exception>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/exchange/TraitementImport.h"
#include "school/interfaces/structure/ServiceSco_Discipline.h"
#include "school/interfaces/structure/ServiceSco_Matiere.h"
#include "school/interfaces/structure/ServiceSco_MatiereGEP.h"
#include "school/interfaces/structure/ServiceSco_ModaliteGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMatiereGEP.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_DisciplineGEP.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MatiereGEP.h"
#include "school/model/structure/TableSco_RelationMatiereMatiereGEP.h"
#include "school/model/structure/TableSco_RelationProfesseurGEPDisciplineGEP.h"
#include "school/model/structure/TableSco_ServiceGEP.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ImportStsEtapeDisciplines, u"Disicplines");
TS_RESOURCESTRING(RS_ImportStsEtapeMatieres, u"Matieres");
TS_RESOURCESTRING(RS_ImportStsEtapeModalites, u"Modalites");
TS_RESOURCESTRING(RS_ImportStsErreurDisciplines, u"Erreur au transfert des disciplines");
TS_RESOURCESTRING(RS_ImportStsErreurMatieres, u"Erreur au transfert des matières");
TS_RESOURCESTRING(RS_ImportStsErreurModalites, u"Erreur au transfert des modalités");

namespace traitement_import_sts {

template <class F>
void EnveloppeEtapeSts(const TChaineRessource& AMessage, F&& AEtape) {
  try {
    AEtape();
  } catch (const std::exception& e) {
    throw EErreurTraitementTransfertTableXiSco(Charger(AMessage), MessageDe(e));
  }
}

}  // namespace traitement_import_sts

using namespace traitement_import_sts;

// The staging disciplines some staging teacher has: linked to the namesake,
// else created.
void TTraitementImportStsSiecleBaseXiSco::TransfererDisciplines() {
  EnveloppeEtapeSts(RS_ImportStsErreurDisciplines, [&] {
    TXiDisciplineGEP* DG = FBaseXiSco->XiDisciplineGEP();
    TXiRelationProfesseurGEPDisciplineGEP* R = FBaseXiSco->XiRelationProfesseurGEPDisciplineGEP();
    IPtr<IServiceDiscipline> s = ServiceRequis<IServiceDiscipline>(FBaseXiSco);
    std::vector<uint32_t> LDisciplines;
    for (uint32_t g : *DG) LDisciplines.push_back(g);
    DebuterEtape(RS_ImportStsEtapeDisciplines, static_cast<uint32_t>(LDisciplines.size()));
    for (uint32_t g : LDisciplines) {
      AvancerProgression();
      if (R->ListerParDiscipline(g).empty()) continue;
      const TypeDisciplineGEP n = DG->Article(g);
      if (const uint32_t d = FBaseXiSco->XiDiscipline()->ChercherParNom(n.Nom); d != 0) {
        s->ModifierDisciplineGEP(d, g);
        continue;
      }
      TypeDiscipline r;
      FBaseXiSco->XiDiscipline()->ValeursParDefaut(r);
      r.Nom = n.Nom;
      r.Libelle = n.Libelle;
      r.NumeroDisciplineGEP = g;
      uint32_t LCree = 0;
      s->CreerSurModele(r, LCree);
    }
  });
}

void TTraitementImportStsSiecleBaseXiSco::TransfererMatieres() {
  EnveloppeEtapeSts(RS_ImportStsErreurMatieres, [&] {
    const TCardinalDynArray L =
        FBaseXiSco->XiMatiereGEP()->ListerParEtablissementBase(FNumeroEtablissementBase);
    DebuterEtape(RS_ImportStsEtapeMatieres, static_cast<uint32_t>(L.size()));
    for (uint32_t g : L) {
      TransfererMatiereGEP(g, false);
      AvancerProgression();
    }
  });
}

void TTraitementImportStsSiecleBaseXiSco::TransfererMatiereGEP(uint32_t AMatiereGEP,
                                                               bool ASiAbsente) {
  TXiMatiere* M = FBaseXiSco->XiMatiere();
  TXiRelationMatiereMatiereGEP* R = FBaseXiSco->XiRelationMatiereMatiereGEP();
  const TypeMatiereGEP g = FBaseXiSco->XiMatiereGEP()->Article(AMatiereGEP);
  TypeMatiere r;
  M->ValeursParDefaut(r);
  r.Code = g.Code;
  r.Libelle = g.Libelle.empty() ? g.LibelleLong : g.Libelle;
  uint32_t LMatiere = 0;
  for (uint32_t rel : R->ListerParMatiereGEP(AMatiereGEP)) {
    LMatiere = R->Article(rel).NumeroMatiere;
    break;
  }
  if (LMatiere == 0) LMatiere = M->ChercherParLibelleEtCode(r.Libelle, r.Code);
  if (LMatiere != 0 && ASiAbsente) return;
  IPtr<IServiceRelationMatiereMatiereGEP> sr =
      ServiceRequis<IServiceRelationMatiereMatiereGEP>(FBaseXiSco);
  if (LMatiere == 0) {
    r.NumeroDiscipline = DisciplineDeMatiereGEP(AMatiereGEP);
    r.EstExtraite = true;
    ServiceRequis<IServiceMatiere>(FBaseXiSco)->CreerSurModele(r, true, LMatiere);
    Cree(M, LMatiere);
  }
  if (const uint32_t rel = R->GetRelationDansEtablissement(LMatiere, FNumeroEtablissementBase);
      rel != 0)
    sr->Supprimer(rel);
  uint32_t LCree = 0;
  sr->Creer(LMatiere, AMatiereGEP, g.Code, g.Matricule, LCree);
  ServiceRequis<IServiceMatiereGEP>(FBaseXiSco)->ModifierTraite(AMatiereGEP, true);
}

uint32_t TTraitementImportStsSiecleBaseXiSco::DisciplineDeMatiereGEP(uint32_t AMatiereGEP) {
  TXiServiceGEP* S = FBaseXiSco->XiServiceGEP();
  uint32_t LDisciplineGEP = 0;
  for (uint32_t n : S->ListerParMatiere(AMatiereGEP)) {
    const TypeServiceGEP s = S->Article(n);
    if (s.NumeroEtablissement != FNumeroEtablissementBase || s.NumeroDiscipline == 0) continue;
    if (LDisciplineGEP != 0 && LDisciplineGEP != s.NumeroDiscipline) return 0;
    LDisciplineGEP = s.NumeroDiscipline;
  }
  if (LDisciplineGEP == 0) return 0;
  const std::vector<uint32_t> d =
      FBaseXiSco->XiDiscipline()->ListerDisciplinesDeDisciplineGEP(LDisciplineGEP);
  return d.size() == 1 ? d[0] : 0;
}

void TTraitementImportStsSiecleBaseXiSco::TransfererModalites() {
  EnveloppeEtapeSts(RS_ImportStsErreurModalites, [&] {
    DebuterEtape(RS_ImportStsEtapeModalites, 1);
    ServiceRequis<IServiceModaliteGEP>(FBaseXiSco)->TransfererVersKiV();
    AvancerProgression();
  });
}

}  // namespace tessaron
