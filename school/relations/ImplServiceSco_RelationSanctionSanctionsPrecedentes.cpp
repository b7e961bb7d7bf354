// The service of the earlier sanctions a sanction revokes. A link names two
// sanctions of one pupil (an earlier sanction of another pupil is refused,
// "Erreur de référencement", before anything changes); Creer lifts the
// earlier sanction's suspension (GSU_SursisLeve) and has the sanction service
// recompute the revoking sanction's end from its start; Supprimer gives the
// suspension back (partial when the earlier sanction's days exceed its
// suspended days, total otherwise) and takes the suspended days off the
// revoking sanction's end (no end, 0, when that falls before its start).
// Each runs in a level of its own: the row, the suspension and the dates
// stand or fall together. CreerSurModele writes the row alone. The sanction
// service (IServiceSanction) is found in the base's list.
#include <cstdint>

#include "database/XiCS.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationSanctionSanctionsPrecedentes.h"
#include "school/interfaces/life/ServiceSco_Sanction.h"
#include "school/model/life/TableSco_Sanction.h"

namespace tessaron {

namespace relation_sanction_sanctions_precedentes {

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationSanctionSanctionsPrecedentes>;
constexpr auto& Sanctions = TableSco<&TBaseXiSco::XiSanction>;

const TypeRelationSanctionSanctionsPrecedentes& Lien(const TAppelDeclare& AAppel) {
  return *static_cast<const TypeRelationSanctionSanctionsPrecedentes*>(AAppel.Enregistrement);
}

// Both sanctions the same pupil's; the table checks that they exist.
void MemeEleve(TAppelDeclare& AAppel) {
  TXiSanction* s = AAppel.Base->XiSanction();
  const TypeRelationSanctionSanctionsPrecedentes& r = Lien(AAppel);
  if (!s->ArticleExiste(r.NumeroSanction) || !s->ArticleExiste(r.NumeroSanctionPrecedente)) return;
  if (s->Article(r.NumeroSanction).NumeroEleve !=
      s->Article(r.NumeroSanctionPrecedente).NumeroEleve)
    throw EExceptionReferencementInvalide({});
}

void LeverSursis(TAppelDeclare& AAppel) {
  const TypeRelationSanctionSanctionsPrecedentes& r = Lien(AAppel);
  IPtr<IServiceSanction> s = ServiceRequis<IServiceSanction>(AAppel.Base);
  const TDateTime LDebut = AAppel.Base->XiSanction()->Article(r.NumeroSanction).DateDebut;
  s->ModifierSursis(r.NumeroSanctionPrecedente, GSU_SursisLeve);
  s->ModifierDateDebut(r.NumeroSanction, LDebut, true);
}

void RendreSursis(TAppelDeclare& AAppel) {
  const TypeRelationSanctionSanctionsPrecedentes& r = Lien(AAppel);
  TXiSanction* t = AAppel.Base->XiSanction();
  TCustomXi::VerifierArticleExiste(t, r.NumeroSanction, false);
  TCustomXi::VerifierArticleExiste(t, r.NumeroSanctionPrecedente, false);
  const TypeSanction& S = t->Article(r.NumeroSanction);
  const TypeSanction& P = t->Article(r.NumeroSanctionPrecedente);
  double LFin = S.DateFin.Valeur - P.DureeSursis;
  if (LFin < S.DateDebut.Valeur) LFin = 0;
  const TypeGenreSursis LSursis =
      P.NombreDeJours > P.DureeSursis ? GSU_SursisPartiel : GSU_SursisTotal;
  IPtr<IServiceSanction> s = ServiceRequis<IServiceSanction>(AAppel.Base);
  s->ModifierSursis(r.NumeroSanctionPrecedente, LSursis);
  s->ModifierDateFin(r.NumeroSanction, TDateTime(LFin));
}

}  // namespace relation_sanction_sanctions_precedentes

const TDeclarationService& DeclarationServiceRelationSanctionSanctionsPrecedentes() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_sanction_sanctions_precedentes;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationSanctionSanctionsPrecedentes",
      .Interface = IServiceRelationSanctionSanctionsPrecedentes::IID,
      .Table = &Relations,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele, .Avant = &MemeEleve},
           {.Methode = u"Creer", .Genre = Creation, .Avant = &MemeEleve, .Apres = &LeverSursis},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &RendreSursis},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .SansResultat = true,
            .Avant = &RendreSursis}},
      .Liens = {{.Methode = u"CreerSurModele",
                 .Parametre = u"ARelationSanctionSanctionsPrecedentes",
                 .Table = &Relations,
                 .Enregistrement = true},
                {u"Creer", u"ANumeroSanction", &Sanctions, Existant},
                {u"Creer", u"ANumeroSanctionPrecedente", &Sanctions}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationSanctionSanctionsPrecedentes);

}  // namespace tessaron
