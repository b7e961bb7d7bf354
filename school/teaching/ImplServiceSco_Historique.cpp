// The history of averages (IServiceHistorique). The setters read, set and
// write without transaction; the pupil, teacher and class numbers are
// checked in the table their genre names (0 refused for a pupil only). A
// father goes with its children, each child with the records that still
// name it. A batch deletion is followed by the purge of every former
// teacher, pupil and class that no declared reference points to. Main
// thread only.
#include <cstdint>
#include <span>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_ClasseHistorique.h"
#include "school/interfaces/grading/ServiceSco_EleveHistorique.h"
#include "school/interfaces/grading/ServiceSco_Historique.h"
#include "school/interfaces/grading/ServiceSco_ProfesseurHistorique.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace service_historique {

constexpr auto& Historiques = TableSco<&TBaseXiSco::XiHistorique>;
constexpr auto& MetaMatieres = TableSco<&TBaseXiSco::XiMetaMatiere>;
constexpr auto& Niveaux = TableSco<&TBaseXiSco::XiNiveau>;

// The table the base associates with the genre's value (nil: none, which
// refuses every number).
template <class G>
TXiClientServeur_* TableDuGenre(TBaseXiSco* B, G AGenre) {
  return B->GenresAssoc()->Table(InfoType<G>(), static_cast<int64_t>(AGenre));
}

// Reads the record, lets AChanger set it, writes it back.
template <class F>
void Changer(TAppelDeclare& AAppel, F AChanger) {
  TXiHistorique* t = AAppel.Base->XiHistorique();
  TypeHistorique h;
  t->LireExistant(AAppel.Numero, h);
  AChanger(h);
  t->Modifier(AAppel.Numero, h);
}

// AIdentPere must be a record's Ident; its own makes the record a father.
void ModifierIdentPere(TAppelDeclare& AAppel) {
  TXiHistorique* t = AAppel.Base->XiHistorique();
  const uint32_t LIdent = Parametre<uint32_t>(AAppel, u"AIdentPere");
  TCustomXi::VerifierArticleExiste(t, t->GetNumeroParIdent(LIdent), false);
  Changer(AAppel, [&](TypeHistorique& h) {
    h.IdentHistoriquePere = LIdent;
    h.EstPere = LIdent == h.Ident;
  });
}

void ModifierClasse(TAppelDeclare& AAppel) {
  const auto g = Parametre<TypeGenreClasseHistorique>(AAppel, u"AGenreClasseHistorique");
  const uint32_t n = Parametre<uint32_t>(AAppel, u"ANumeroClasse");
  TCustomXi::VerifierArticleExiste(TableDuGenre(AAppel.Base, g), n, true);
  Changer(AAppel, [&](TypeHistorique& h) {
    h.GenreClasseHistorique = g;
    h.NumeroClasse = n;
  });
}

void ModifierEleve(TAppelDeclare& AAppel) {
  const auto g = Parametre<TypeGenreEleveHistorique>(AAppel, u"AGenreEleveHistorique");
  const uint32_t n = Parametre<uint32_t>(AAppel, u"ANumeroEleve");
  TCustomXi::VerifierArticleExiste(TableDuGenre(AAppel.Base, g), n, false);
  Changer(AAppel, [&](TypeHistorique& h) {
    h.GenreEleveHistorique = g;
    h.NumeroEleve = n;
  });
}

void ModifierProfesseur(TAppelDeclare& AAppel) {
  const auto g = Parametre<TypeGenreProfesseurHistorique>(AAppel, u"AGenreProfesseurHistorique");
  const uint32_t n = Parametre<uint32_t>(AAppel, u"ANumeroProfesseur");
  TCustomXi::VerifierArticleExiste(TableDuGenre(AAppel.Base, g), n, true);
  Changer(AAppel, [&](TypeHistorique& h) {
    h.GenreProfesseurHistorique = g;
    h.NumeroProfesseur = n;
  });
}

// A father's children first, each after the records that name it (a
// damaged tree), which go from the table directly; the children go
// through the service, so that a child that is itself named is handled
// the same way. A record already gone on the walk is skipped.
void SupprimerLesEnfants(TAppelDeclare& AAppel) {
  if (!static_cast<const TypeHistorique*>(AAppel.Enregistrement)->EstPere) return;
  TBaseXiSco* B = AAppel.Base;
  TXiHistorique* t = B->XiHistorique();
  const std::vector<uint32_t> LEnfants = t->FilsDeHistorique(AAppel.Numero);
  if (LEnfants.empty()) return;
  IPtr<IServiceHistorique> moi = ServiceRequis<IServiceHistorique>(B);
  for (uint32_t c : LEnfants) {
    if (!t->ArticleExiste(c)) continue;
    if (t->EstReference(c))
      for (uint32_t x : t->ListeReferencants(c, t))
        if (x != c && t->ArticleExiste(x)) t->Supprimer(x);
    moi->Supprimer(c);
  }
}

// Every record of ATable that nothing refers to, in increasing number.
std::vector<uint32_t> Orphelins(const TXiClientServeur_* ATable) {
  std::vector<uint32_t> r;
  for (uint32_t n : ATable->GetNumerosArticles())
    if (ATable->NbReferencements(n) == 0) r.push_back(n);
  return r;
}

// Teachers, pupils, then classes, each list through its own service (a
// former teacher's deletion frees the evaluations that name him by genre,
// which no declared reference counts); a list found empty calls nothing.
void PurgerLesOrphelins(TBaseXiSco* B) {
  if (const auto l = Orphelins(B->XiProfesseurHistorique()); !l.empty())
    ServiceRequis<IServiceProfesseurHistorique>(B)->SupprimerTableau(l, OOT_ContinuerSiErreur);
  if (const auto l = Orphelins(B->XiEleveHistorique()); !l.empty())
    ServiceRequis<IServiceEleveHistorique>(B)->SupprimerTableau(l, OOT_ContinuerSiErreur);
  if (const auto l = Orphelins(B->XiClasseHistorique()); !l.empty())
    ServiceRequis<IServiceClasseHistorique>(B)->SupprimerTableau(l, OOT_ContinuerSiErreur);
}

class TMethodesHistorique : public TObjetInterfacable, public TNonApplicable_IServiceHistorique {
 public:
  TS_CLASSE(TMethodesHistorique, TObjetInterfacable)
  TS_INTERFACES(IServiceHistorique)
  explicit TMethodesHistorique(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // The batch of Supprimer, each element kept once done (a batch stopped by
  // an exception keeps those before it), then the purge, which a stopped
  // batch does not reach.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauHistoriques,
                                   const TypeOptionOperationTableau& AOption) override {
    IPtr<IServiceHistorique> moi = ServiceRequis<IServiceHistorique>(B);
    IPtr<IResultat> r = ExecuterSurTableauEnNiveaux(
        B, CreerResultatSuppressionTableauPartielle(0), B->XiHistorique(), ATableauHistoriques,
        AOption, [&](uint32_t n) { moi->Supprimer(n); }, true, /*AGarderPrecedents=*/true);
    PurgerLesOrphelins(B);
    return r;
  }

 private:
  TBaseXiSco* B;
};

}  // namespace service_historique

const TDeclarationService& DeclarationServiceHistorique() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace service_historique;
  static const TDeclarationService d{
      .Nom = u"TServiceHistorique",
      .Interface = IServiceHistorique::IID,
      .Table = &Historiques,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Modifier", .Genre = ModificationSurModele, .ControlerParDefaut = false},
           {.Methode = u"ModifierIdentPere",
            .Genre = Modification,
            .ControlerParDefaut = false,
            .Remplacer = &ModifierIdentPere},
           {.Methode = u"ModifierNumeroClasse",
            .Genre = Modification,
            .ControlerParDefaut = false,
            .Remplacer = &ModifierClasse},
           {.Methode = u"ModifierNumeroMetaMatiere",
            .Genre = Modification,
            .ControlerParDefaut = false},
           {.Methode = u"ModifierNumeroNiveau", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"ModifierNumeroEleve",
            .Genre = Modification,
            .ControlerParDefaut = false,
            .Remplacer = &ModifierEleve},
           {.Methode = u"ModifierNumeroProfesseur",
            .Genre = Modification,
            .ControlerParDefaut = false,
            .Remplacer = &ModifierProfesseur},
           {.Methode = u"ModifierMoyenneEleve", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"ModifierMoyenneClasse",
            .Genre = Modification,
            .ControlerParDefaut = false},
           {.Methode = u"Supprimer",
            .Genre = Suppression,
            .ControlerParDefaut = false,
            .Avant = &SupprimerLesEnfants},
           {.Methode = u"ModifierNumeroMetaMatiereTableau",
            .Genre = Modification,
            .Champ = u"NumeroMetaMatiere",
            .Tableau = true,
            .SansResultat = true,
            .JournaliserEchecs = true,
            .ControlerParDefaut = false}},
      .Liens = {{.Methode = u"ModifierNumeroMetaMatiere",
                 .Parametre = u"ANumeroMetaMatiere",
                 .Table = &MetaMatieres,
                 .Controle = ZeroOuExistant},
                {.Methode = u"ModifierNumeroMetaMatiereTableau",
                 .Parametre = u"ANumeroMetaMatiere",
                 .Table = &MetaMatieres,
                 .Controle = ZeroOuExistant},
                {.Methode = u"ModifierNumeroNiveau",
                 .Parametre = u"ANumeroNiveau",
                 .Table = &Niveaux,
                 .Controle = ZeroOuExistant},
                {.Methode = u"SupprimerTableau",
                 .Parametre = u"ATableauHistoriques.Elements",
                 .Table = &Historiques}},
      .LiensGenre = {{.Methode = u"ModifierNumeroClasse",
                      .Parametre = u"ANumeroClasse",
                      .ParametreGenre = u"AGenreClasseHistorique",
                      .TypeGenre = &InfoType<TypeGenreClasseHistorique>},
                     {.Methode = u"ModifierNumeroEleve",
                      .Parametre = u"ANumeroEleve",
                      .ParametreGenre = u"AGenreEleveHistorique",
                      .TypeGenre = &InfoType<TypeGenreEleveHistorique>},
                     {.Methode = u"ModifierNumeroProfesseur",
                      .Parametre = u"ANumeroProfesseur",
                      .ParametreGenre = u"AGenreProfesseurHistorique",
                      .TypeGenre = &InfoType<TypeGenreProfesseurHistorique>}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesHistorique>(b);
      }};
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceHistorique);

}  // namespace tessaron
