// The school server's monitoring report: the teachers' count and the
// statistics of the loaded school base's tables.
#include "server/ImplInfosSurveillanceServeurDonneesSco.h"

#include <array>
#include <set>
#include <tuple>

#include "foundation/systeme/XMLUtils.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/files/ListeNetBases.h"
#include "server/GestionAProposBase.h"

namespace tessaron {

namespace {

// The current base when loaded, as a school base; nil otherwise.
TBaseXiSco* SurveillanceScoBaseChargee() {
  IPtr<IListeNetBasesEtendue> l = ExtensionListeNetBases();
  const int32_t r = GetRangBaseCourante();
  if (!l || !l->GetNetBase(r) || !l->BaseChargee(r)) return nullptr;
  return dynamic_cast<TBaseXiSco*>(l->GetBaseXi(r));
}

// Element ATag with "nombre", the table's record count (0 without table).
TNoeudXML SurveillanceScoTable(const TNoeudXML& ANoeud, UStringView ATag, const TCustomXi* ATable) {
  const TNoeudXML e = AjouterElementXml(ANoeud, ATag, u"");
  AffecterAttributXml(e, u"nombre", int64_t{TCustomXi::NbArticles(ATable)});
  return e;
}

// The records of ATable (a typed table) that APredicat accepts.
template <class X, class F>
int64_t SurveillanceScoCompter(const X* ATable, F APredicat) {
  int64_t n = 0;
  if (!ATable) return 0;
  for (uint32_t i : ATable->GetNumerosArticles())
    if (const auto* r = ATable->TrouverArticle(i); r && APredicat(*r)) ++n;
  return n;
}

void SurveillanceScoInformationBase(const TNoeudXML& ANoeud, const TXiInformationBase* ATable) {
  const TNoeudXML e = SurveillanceScoTable(ANoeud, u"InformationBase", ATable);
  if (!ATable) return;
  const TypeInformationBase* LPremier = nullptr;
  std::array<int64_t, KNombreInfoBaseOperations> LCompteurs{};
  for (uint32_t i : ATable->GetNumerosArticles()) {
    const TypeInformationBase* r = ATable->TrouverArticle(i);
    if (!r) continue;
    if (static_cast<size_t>(r->Operation) < LCompteurs.size()) ++LCompteurs[r->Operation];
    // The last in the order (Date descending, Operation, ResultatOperation).
    if (!LPremier || std::make_tuple(-r->Date.Valeur, r->Operation, r->ResultatOperation) >
                         std::make_tuple(-LPremier->Date.Valeur, LPremier->Operation,
                                         LPremier->ResultatOperation))
      LPremier = r;
  }
  if (LPremier) {
    TNoeudXML p = AjouterElementXml(e, u"premier", LibelleInfoBaseOperation(LPremier->Operation));
    if (LPremier->Date.Valeur > 0) p.SetAttribut(u"date", TexteDateInformationBase(LPremier->Date));
  }
  for (size_t o = 0; o < LCompteurs.size(); ++o) {
    if (LCompteurs[o] == 0) continue;
    const TNoeudXML t =
        AjouterElementXml(e, u"item", LibelleInfoBaseOperation(static_cast<uint32_t>(o)));
    AffecterAttributXml(t, u"nombre", LCompteurs[o]);
  }
}

}  // namespace

void TInfosSurveillanceServeurDonneesSco::DoAjouterInformations(const TNoeudXML& ANoeud) {
  TInfosSurveillanceServeurDonnees::DoAjouterInformations(ANoeud);
  if (TBaseXiSco* b = SurveillanceScoBaseChargee())
    AjouterElementXmlInt64(ANoeud, u"NOMBREPROFSCREES", TCustomXi::NbArticles(b->XiProfesseur()));
}

void TInfosSurveillanceServeurDonneesSco::DoAjouterStatistiques(const TNoeudXML& ANoeud) {
  TInfosSurveillanceServeurDonnees::DoAjouterStatistiques(ANoeud);
  if (TBaseXiSco* b = SurveillanceScoBaseChargee()) AjouterStatistiquesBase(ANoeud, *b);
}

void TInfosSurveillanceServeurDonneesSco::AjouterStatistiquesBase(const TNoeudXML& ANoeud,
                                                                  TBaseXiSco& ABase) {
  TNoeudXML e = AjouterElementXml(ANoeud, u"base", u"");
  const auto Table = [&e](UStringView ATag, const TCustomXi* ATable) {
    return SurveillanceScoTable(e, ATag, ATable);
  };
  const auto Commentaire = [&e](UStringView ATexte) { e.CreerFils(COMMENT_NODE, ATexte); };
  // The tables this base does not hold count no record.
  const TCustomXi* LAbsente = nullptr;

  Table(u"EtablissementBase", ABase.XiEtablissementBase());
  Table(u"Professeur", ABase.XiProfesseur());
  Table(u"Eleve", ABase.XiEleve());
  Table(u"InspecteurPedagogique", ABase.XiInspecteurPedagogique());
  Commentaire(u" ");
  Table(u"CahierDeTexte", ABase.XiCahierDeTexte());
  Table(u"QCM", ABase.XiQCM());
  Table(u"ExecutionQCM", ABase.XiExecutionQCM());
  Commentaire(u" ");
  Table(u"Progression", ABase.XiProgression());
  Table(u"DossierProgression", ABase.XiDossierProgression());
  Commentaire(u" ");
  SurveillanceScoInformationBase(e, ABase.XiInformationBase());
  Commentaire(u"Documents");
  Table(u"DocJointEleve", ABase.XiDocJointEleve());
  {
    TNoeudXML d = AjouterElementXml(e, u"DocumentJoint", u"");
    AffecterAttributXml(
        d, u"estUnFichier",
        SurveillanceScoCompter(ABase.XiDocumentJoint(), [](const TypeDocumentJoint& r) {
          return r.LienExterne.EstUnFichier();
        }));
  }
  Commentaire(u" ");
  AffecterAttributXml(Table(u"Devoir", ABase.XiDevoir()), u"avecFichierExterneCorrige",
                      SurveillanceScoCompter(ABase.XiDevoir(), [](const TypeDevoir& r) {
                        return r.NumeroFichierExterneCorrige != 0;
                      }));
  Table(u"NoteDEleve", ABase.XiNoteDEleve());
  Table(u"MasqueNote", ABase.XiMasqueNote());
  Commentaire(u" ");
  {
    uint32_t LMotifInconnu = 0;
    if (const TXiMotifAbsenceEleve* m = ABase.XiMotifAbsenceEleve()) {
      for (uint32_t i : m->GetNumerosArticles()) {
        const TypeMotifAbsenceEleve* r = m->TrouverArticle(i);
        if (r && r->OrigineCreation == OCMAE_Expl_MotifNonEncoreConnu) {
          LMotifInconnu = i;
          break;
        }
      }
    }
    const TXiAbsenceEleve* a = ABase.XiAbsenceEleve();
    const int64_t LInconnus =
        LMotifInconnu == 0 ? 0
                           : SurveillanceScoCompter(a, [LMotifInconnu](const TypeAbsenceEleve& r) {
                               return r.NumeroMotifParent == LMotifInconnu;
                             });
    AffecterAttributXml(Table(u"AbsenceEleve", a), u"avecMotifParentConnu",
                        int64_t{TCustomXi::NbArticles(a)} - LInconnus);
  }
  Commentaire(u"Vie scolaire");
  for (UStringView t : {u"Retard", u"Punition", u"Sanction", u"AbsenceInternat", u"AbsenceRepas",
                        u"PassageInfirmerie", u"MemoEleve"})
    Table(t, LAbsente);
  {
    std::set<uint32_t> LMatieres;
    if (const TXiDispense* d = ABase.XiDispense())
      for (uint32_t i : d->GetNumerosArticles())
        if (const TypeDispense* r = d->TrouverArticle(i)) LMatieres.insert(r->NumeroMatiere);
    AffecterAttributXml(Table(u"Dispense", ABase.XiDispense()), u"matieresConcernees",
                        static_cast<int64_t>(LMatieres.size()));
  }
  Commentaire(u" ");
  Table(u"ObservationIndividuEleve", LAbsente);
  Table(u"OrientationEleve", LAbsente);
  {
    std::set<uint32_t> LAnnees;
    if (const TXiHistorique* h = ABase.XiHistorique())
      for (uint32_t i : h->GetNumerosArticles())
        if (const TypeHistorique* r = h->TrouverArticle(i)) LAnnees.insert(r->Annee);
    TNoeudXML x = AjouterElementXml(e, u"Historique", u"");
    AffecterAttributXml(x, u"nombre", static_cast<int64_t>(LAnnees.size()));
    if (!LAnnees.empty()) {
      AffecterAttributXml(x, u"mini", int64_t{*LAnnees.begin()});
      AffecterAttributXml(x, u"maxi", int64_t{*LAnnees.rbegin()});
    }
  }
  Commentaire(u" ");
  Table(u"Stage", LAbsente);
}

}  // namespace tessaron
