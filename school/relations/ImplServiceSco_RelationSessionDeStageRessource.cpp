// The service of the resources an internship session concerns. A link is
// made with no test of the service; CreerTableau reports nothing whatever
// AOption (always nil), each resource whose link fails written to the
// exception journal by the session's and the resource's Idents. ModifierGroupe
// changes nothing when the group is the row's already (before its kind is
// looked at), refuses a row that is not a group's, else moves it; its array
// reports nothing, each failure journalled by Ident. A link cannot be deleted
// while it is in use ("Suppression impossible"): some internship of the
// session has a pupil who belongs to the class, group or class part at some
// time of one of the internship's date spans (a teacher or a room is never in
// use).
#include <cstdint>
#include <span>

#include "database/NetResultat.h"
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "journal/JournalException.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationSessionDeStageRessource.h"
#include "school/model/life/TableSco_DatesStage.h"
#include "school/model/life/TableSco_RelationSessionDeStageRessource.h"
#include "school/model/life/TableSco_SessionDeStage.h"
#include "school/model/life/TableSco_Stage.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/queries/life/RequetesEleve.h"
#include "service/base/ResultatBaseSco.h"

namespace tessaron {

namespace relation_session_de_stage_ressource {

TS_RESOURCESTRING(RS_EchecRessourceSession, u"session %d, ressource %d : %s");

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationSessionDeStageRessource>;
constexpr auto& Sessions = TableSco<&TBaseXiSco::XiSessionDeStage>;
constexpr auto& Groupes = TableSco<&TBaseXiSco::XiGroupe>;

// Kept as the clients know it: the group already set is accepted before the
// row's kind is looked at.
void ModifierGroupe(TAppelDeclare& a) {
  TXiRelationSessionDeStageRessource* t = a.Base->XiRelationSessionDeStageRessource();
  const uint32_t LGroupe = Parametre<uint32_t>(a, u"ANumeroGroupe");
  TypeRelationSessionDeStageRessource r;
  t->LireExistant(a.Numero, r);
  if (r.NumeroRessource == LGroupe) {
    a.Ignorer = true;
    return;
  }
  if (r.GenreRessource != TypeGenreRessource::Groupe) throw TExceptionMauvaisGenreDeRessource();
  r.NumeroRessource = LGroupe;
  t->Modifier(a.Numero, r);
}

bool EnUsage(TBaseXiSco* B, const TypeRelationSessionDeStageRessource& r) {
  using enum TypeGenreRessource;
  if (r.GenreRessource != Classe && r.GenreRessource != Groupe &&
      r.GenreRessource != PartieDivision)
    return false;
  for (uint32_t s : B->XiStage()->ListerParSessionDeStage(r.NumeroSessionDeStage)) {
    const uint32_t LEleve = B->XiStage()->Article(s).NumeroEleve;
    for (uint32_t d : B->XiDatesStage()->ListerParStage(s)) {
      const TypeDatesStage& LDates = B->XiDatesStage()->Article(d);
      if (B->RequetesEleve()->EstEleveDansRessource(LEleve, r.GenreRessource, r.NumeroRessource,
                                                    LDates.DateDebut, LDates.DateFin,
                                                    TypeModeGAEV::mgTous))
        return true;
    }
  }
  return false;
}

void RefuserSiEnUsage(TAppelDeclare& a) {
  const auto& r = *static_cast<const TypeRelationSessionDeStageRessource*>(a.Enregistrement);
  if (EnUsage(a.Base, r)) throw EResultat(Nouveau<TResultatBaseSuppressionImpossible>());
}

class TMethodesRelationSessionDeStageRessource
    : public TObjetInterfacable,
      public TNonApplicable_IServiceRelationSessionDeStageRessource {
 public:
  TS_CLASSE(TMethodesRelationSessionDeStageRessource, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationSessionDeStageRessource)
  explicit TMethodesRelationSessionDeStageRessource(TBaseXiSco* ABase)
      : TObjetInterfacable(true), B(ABase) {}

  IPtr<IResultat> CreerTableau(uint32_t ANumeroSessionDeStage,
                               const TypeGenreRessource& AGenreRessource,
                               std::span<const uint32_t> ATableauRessources,
                               const TypeOptionOperationTableau&) override {
    IPtr<IServiceRelationSessionDeStageRessource> s =
        ServiceRequis<IServiceRelationSessionDeStageRessource>(B);
    for (uint32_t LRessource : ATableauRessources) {
      try {
        TPorteeTransaction LElement(B, 0, TypeRepliTransaction::Tables);
        uint32_t LCree = 0;
        s->Creer(ANumeroSessionDeStage, AGenreRessource, LRessource, LCree);
        LElement.Valider();
      } catch (const Exception& e) {
        Journaliser(e, ANumeroSessionDeStage, AGenreRessource, LRessource);
      }
    }
    return nullptr;
  }

 private:
  void Journaliser(const Exception& e, uint32_t ASession, TypeGenreRessource AGenre,
                   uint32_t ARessource) const {
    const IPtr<IJournalException> j = GetExtensionTypee<IJournalException>();
    if (!j) return;
    const auto Ident = [](TXiClientServeur_* ATable, uint32_t n) -> int64_t {
      return ATable && ATable->ArticleExiste(n) ? ATable->GetIdent(n) : 0;
    };
    j->EcrireException(
        e.NomClasse(),
        Format(RS_EchecRessourceSession,
               {Ident(B->XiSessionDeStage(), ASession),
                Ident(B->GetTableDeGenreRessource(AGenre), ARessource), e.Message()}),
        u"IServiceRelationSessionDeStageRessource.CreerTableau");
  }

  TBaseXiSco* B;
};

}  // namespace relation_session_de_stage_ressource

const TDeclarationService& DeclarationServiceRelationSessionDeStageRessource() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_session_de_stage_ressource;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationSessionDeStageRessource",
      .Interface = IServiceRelationSessionDeStageRessource::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierGroupe",
                      .Genre = Modification,
                      .Remplacer = &ModifierGroupe},
                     {.Methode = u"ModifierGroupeTableau",
                      .Genre = Modification,
                      .Tableau = true,
                      .SansResultat = true,
                      .JournaliserEchecs = true,
                      .Remplacer = &ModifierGroupe},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &RefuserSiEnUsage},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false,
                      .Avant = &RefuserSiEnUsage}},
      .Liens = {{.Methode = u"CreerSurModele",
                 .Parametre = u"ARelationSessionDeStageRessource",
                 .Table = &Relations,
                 .Enregistrement = true},
                {u"Creer", u"ANumeroSessionDeStage", &Sessions},
                {u"CreerTableau", u"ANumeroSessionDeStage", &Sessions},
                {u"ModifierGroupe", u"ANumeroGroupe", &Groupes},
                {u"ModifierGroupeTableau", u"ANumeroGroupe", &Groupes}},
      .LiensGenre = {{u"Creer", u"ANumeroRessource", u"AGenreRessource",
                      &InfoType<TypeGenreRessource>},
                     {u"CreerTableau", u"ATableauRessources.Elements", u"AGenreRessource",
                      &InfoType<TypeGenreRessource>}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesRelationSessionDeStageRessource>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationSessionDeStageRessource);

}  // namespace tessaron
