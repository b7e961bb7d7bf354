// The stored forms of the replacement requests and course tags, with the
// predefined course tags.
#include "school/forms/timetable/FormesScoEtiquettesRemplacements.h"

#include <cstdint>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/serialisation/TypeVersion.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/settings/FormesScoEtablissementsGroupesOutils.h"
#include "school/interfaces/timetable/ServiceSco_EtiquetteCours.h"
#include "school/model/people/TableSco_HorsEquipePedagogiqueRestreinte.h"
#include "school/model/timetable/TableSco_EtiquetteCours.h"
#include "school/model/timetable/TableSco_InfosDemandeRemplacement.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

// --- Service accessors.

IPtr<IServiceEtiquetteCours> GetServiceEtiquetteCours(const TBaseXi* b) {
  return formes_eg::ServiceOuRien<IServiceEtiquetteCours>(b);
}

// ============================ DEMANDEREMPLACEMENT ===========================

void TNetInfosDemandeRemplacement::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back({.ChampIdent = u"IdentAnnulation",
               .ChampNumero = u"NumeroAnnulation",
               .Cible = &TXiAnnulationCours::ClasseStatique(),
               .Obligatoire = true});
  r.push_back({.ChampIdent = u"IdentProfesseur",
               .ChampNumero = u"NumeroProfesseur",
               .Cible = &TXiProfesseur::ClasseStatique(),
               .Obligatoire = true});
  r.push_back({.ChampIdent = u"IdentLettreEnvoyee",
               .ChampNumero = u"NumeroLettreEnvoyee",
               .Cible = &TXiLettreEnvoyee::ClasseStatique()});
}

// ============================== ETIQUETTECOURS ==============================

void TNetEtiquetteCours::DeclarerReferences(std::vector<TReferenceStockee>&) {}

void TNetEtiquetteCours::ApresConversionDepuisNet(const TypeNetEtiquetteCours& s,
                                                  TypeEtiquetteCours& m, IPtr<IErreur>& e,
                                                  int32_t) {
  formes_eg::OrdinalVersEnum(*this, s.OrigineCreation, m.OrigineCreation, u"OrigineCreation", e);
}

void TNetEtiquetteCours::ApresConversionVersNet(const TypeEtiquetteCours& m,
                                                TypeNetEtiquetteCours& s, IPtr<IErreur>&, uint32_t,
                                                int32_t) {
  s.OrigineCreation = m.OrigineCreation;
}

namespace formes_eg {

// Per predefined tag: reason; teacher, class and room labels; code.
struct TEtiquetteStd {
  TypeOrigineCreationEtiquetteCours Origine;
  TChaineRessource Raison, Professeur, Classe, Salle, Code;
};
#define TS_ETIQUETTE_STD(O, R, P, C, S, K)                                      \
  {                                                                             \
    O, {"RS_RaisonEtiq" #O, R}, {"RS_ProfEtiq" #O, P}, {"RS_ClasseEtiq" #O, C}, \
        {"RS_SalleEtiq" #O, S}, {                                               \
      "RS_CodeEtiq" #O, K                                                       \
    }                                                                           \
  }
const TEtiquetteStd KEtiquettesStd[] = {
    TS_ETIQUETTE_STD(OCEC_Pre_AbsProfMotifAdmn, u"motif administratif", u"Abs administrative",
                     u"Prof. absent", u"Prof. absent", u"AB"),
    TS_ETIQUETTE_STD(OCEC_Pre_AbsProfMotifPerso, u"motif personnel", u"Abs personnelle",
                     u"Prof. absent", u"Prof. absent", u"AB"),
    TS_ETIQUETTE_STD(OCEC_Pre_AbsProfMotifAcc, u"motif accompagnateur", u"Accompagnement",
                     u"Prof. absent", u"Prof. absent", u"AB"),
    TS_ETIQUETTE_STD(OCEC_Pre_AbsenceClasse, u"Absence de classe", u"Classe absente", u"Absente",
                     u"Classe absente", u"AB"),
    TS_ETIQUETTE_STD(OCEC_Pre_AnnuleParConseil, u"Conseil de classe", u"Conseil de classe",
                     u"Conseil de classe", u"Conseil de classe", u"CC"),
    TS_ETIQUETTE_STD(OCEC_Pre_Annule, u"Annulation de séance", u"Cours annulé", u"Cours annulé",
                     u"Cours annulé", u"CA"),
    TS_ETIQUETTE_STD(OCEC_Pre_Deplace, u"Déplacement de séance", u"Cours déplacé", u"Cours déplacé",
                     u"Cours déplacé", u"DP"),
    TS_ETIQUETTE_STD(OCEC_Pre_Exceptionnel, u"Création d'une séance", u"Exceptionnel",
                     u"Exceptionnel", u"Exceptionnel", u"EX"),
    TS_ETIQUETTE_STD(OCEC_Pre_Maintenu, u"Maintien de séance", u"Cours maintenu", u"Cours maintenu",
                     u"Cours maintenu", u"MN"),
    TS_ETIQUETTE_STD(OCEC_Pre_Modifie, u"Modification de séance", u"Cours modifié",
                     u"Cours modifié", u"Cours modifié", u"MD"),
    TS_ETIQUETTE_STD(OCEC_Pre_Permanence, u"Permanence", u"Permanence", u"Permanence",
                     u"Permanence", u"PM"),
    TS_ETIQUETTE_STD(OCEC_Pre_Remplacement, u"Remplacement", u"Remplacement", u"Remplacement",
                     u"Remplacement", u"RP"),
    TS_ETIQUETTE_STD(OCEC_Pre_ATraiter, u"Autres", u"?", u"?", u"?", u"?"),
    TS_ETIQUETTE_STD(OCEC_Pre_Reporte, u"Reporté", u"Reporté", u"Reporté", u"Reporté", u"RT"),
    TS_ETIQUETTE_STD(OCEC_Pre_Report, u"Report", u"Report", u"Report", u"Report", u"RT"),
    TS_ETIQUETTE_STD(OCEC_Pre_ReservationSalle, u"Réservation de salle", u"Réservation de salle",
                     u"Réservation de salle", u"Réservation de salle", u"RS"),
    TS_ETIQUETTE_STD(OCEC_Pre_ChangementSalle, u"Changement de salle", u"Changement de salle",
                     u"Changement de salle", u"Changement de salle", u"CS"),
};
#undef TS_ETIQUETTE_STD
static_assert(std::size(KEtiquettesStd) == OCEC_Pre_ChangementSalle);

class TGestionnaireArticlesInitiauxEtiquetteCours : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // By origin (its reason corrected), else by reason (its origin kept), else
  // created whole; each one found joins the labels that cannot be deleted.
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiEtiquetteCours* t = FBaseXiSco->XiEtiquetteCours();
    if (!t) return;
    for (const TEtiquetteStd& x : KEtiquettesStd) {
      const UString LRaison = Charger(x.Raison);
      uint32_t n = t->GetNumeroStd(x.Origine);
      if (n != 0 && !ARechercheSeule && t->GetRaison(n) != LRaison)
        AppelSansEchec(t, x.Origine, [&] {
          if (auto s = GetServiceEtiquetteCours(FBaseXiSco)) s->ModifierRaison(n, LRaison);
        });
      if (n == 0) n = t->ChercherParRaison(LRaison, false);
      if (n == 0 && !ARechercheSeule)
        AppelSansEchec(t, x.Origine, [&] {
          auto s = GetServiceEtiquetteCours(FBaseXiSco);
          if (!s) return;
          TypeEtiquetteCours r;
          t->ValeursParDefaut(r);
          r.OrigineCreation = x.Origine;
          r.Raison = LRaison;
          r.Code = Charger(x.Code);
          r.Libelles = TypeLibellesEtiquettesParGenre();
          r.Libelles[TypeGenreRessource::Professeur] = Charger(x.Professeur);
          r.Libelles[TypeGenreRessource::Classe] = Charger(x.Classe);
          r.Libelles[TypeGenreRessource::Salle] = Charger(x.Salle);
          s->CreerSurModele(r, n);
        });
      if (n != 0 && t->ArticleExiste(n)) t->MarquerNonSupprimable(n);
      ApresRechercheArticleInitial(ARechercheSeule, n);
    }
  }
};

}  // namespace formes_eg

// =============================== Declarations ==============================

const TDeclarationTableStockee& DeclarationInfosDemandeRemplacement() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"DEMANDEREMPLACEMENT";
    r.ClasseTable = &TXiInfosDemandeRemplacement::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetInfosDemandeRemplacement>;
    const TypeVersion v{20, 0, 0, 0};
    r.Depuis = {v, v, v, v};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationEtiquetteCours() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"ETIQUETTECOURS";
    r.ClasseTable = &TXiEtiquetteCours::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetEtiquetteCours>;
    r.Depuis = formes_eg::Depuis(TypeVersion{14, 0, 0, 0}, TypeVersion{10, 0, 0, 0});
    r.Createur =
        &formes_eg::CreerGestionnaire<formes_eg::TGestionnaireArticlesInitiauxEtiquetteCours>;
    return r;
  }();
  return d;
}

void AjouterDeclarationsEtiquettesRemplacements(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationInfosDemandeRemplacement(), &DeclarationEtiquetteCours()})
    AListe.push_back(d);
}

}  // namespace tessaron
