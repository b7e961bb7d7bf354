// The teachers' aggregates per subject group and level
// (IServiceRelationProfMetaMatiere): an assessment's share added to the row
// of its first service's teacher, subject group and level (made when
// missing), and a teacher's rows summed again over the assessments of his
// services (not cleared first). Main thread only.
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationProfMetaMatiere.h"
#include "school/model/grading/CumulsProfesseur.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/model/structure/TableSco_Niveau.h"

namespace tessaron {

namespace relation_prof_meta_matiere {

// Adds an assessment's average, its two deviations and its coefficient to one aggregate row, found
// by a key drawn from the assessment's first service. Two paths lead there: one assessment added
// directly, or a walk over a teacher's services and their assessments that repeats the same
// addition for each. The declaration at the end leaves plain creation, modification and deletion
// to the frame and plugs in the class below for the rest. That class calls back into the declared
// service for its writes, so the two halves depend on each other.
constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationProfMetaMatiere>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;
constexpr auto& MetaMatieres = TableSco<&TBaseXiSco::XiMetaMatiere>;
constexpr auto& Niveaux = TableSco<&TBaseXiSco::XiNiveau>;
constexpr auto& Devoirs = TableSco<&TBaseXiSco::XiDevoir>;

// Overrides only the two methods that no declared operation covers; the other methods of the
// interface come from the TNonApplicable base, which is why Creer and Modifier are called on the
// service and not on this object.
class TMethodesRelationProfMetaMatiere : public TObjetInterfacable,
                                         public TNonApplicable_IServiceRelationProfMetaMatiere {
 public:
  TS_CLASSE(TMethodesRelationProfMetaMatiere, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationProfMetaMatiere)
  explicit TMethodesRelationProfMetaMatiere(TBaseXiSco* ABase)
      : TObjetInterfacable(true), B(ABase) {}

  // An assessment without a first service, or whose service lacks a
  // teacher, a subject group or a level, has no row to add to.
  void CumulerMoyenneEtEcartType(uint32_t ANumeroDevoir) override {
    // An exception on the way out skips Valider; the normal exits, the early one included, must
    // each call it.
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    const uint32_t LService = B->XiRelationDevoirService()->PremierServiceDuDevoir(ANumeroDevoir);
    // The key names the row: teacher, subject group and level. A zero in one of the three means
    // the service has no such link, and the next test then leaves without writing.
    const note::TCleAgregat k =
        note::CleAgregatDuService(B->XiService(), B->XiClasse(), B->XiGroupe(), LService);
    if (!LService || !k.Professeur || !k.MetaMatiere || !k.Niveau) return LPortee.Valider();
    IPtr<IServiceRelationProfMetaMatiere> s = ServiceRequis<IServiceRelationProfMetaMatiere>(B);
    uint32_t n = note::ChercherAgregat(B->XiRelationProfMetaMatiere(), k);
    // Creer answers the new number in n, so the code below handles a found row and a fresh one
    // alike. The row is made before the average is looked at: an assessment whose average is not a
    // grade still leaves its row behind.
    if (!n) s->Creer(k.Professeur, k.MetaMatiere, k.Niveau, n);
    const TypeDevoir* d = B->XiDevoir()->TrouverArticle(ANumeroDevoir);
    if (n && d && note::EstUneNote(d->Moyenne)) {
      // Works on a copy of the row; nothing reaches the table until Modifier.
      TypeRelationProfMetaMatiere r = B->XiRelationProfMetaMatiere()->Article(n);
      note::AjouterPartDevoir(r, {d->Moyenne, d->EcartSup, d->EcartInf}, d->Coefficient);
      s->Modifier(n, r);
    }
    LPortee.Valider();
  }

  void Recalculer(uint32_t ANumeroProfesseur) override {
    // Opens no transaction of its own: each assessment is added in the scope that
    // CumulerMoyenneEtEcartType opens for it.
    IPtr<IServiceRelationProfMetaMatiere> s = ServiceRequis<IServiceRelationProfMetaMatiere>(B);
    for (uint32_t v : B->XiService()->ListerServicesDuProfesseur(ANumeroProfesseur))
      for (uint32_t d : B->XiRelationDevoirService()->DevoirsAttachesAuService(v))
        s->CumulerMoyenneEtEcartType(d);
  }

 private:
  // A plain pointer, not released here: the base must outlive this object.
  TBaseXiSco* B;
};

}  // namespace relation_prof_meta_matiere

const TDeclarationService& DeclarationServiceRelationProfMetaMatiere() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_prof_meta_matiere;
  // Built once, at the first call, and kept static because a reference to it is returned.
  static const TDeclarationService d{
      .Nom = u"TServiceRelationProfMetaMatiere",
      .Interface = IServiceRelationProfMetaMatiere::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Modifier", .Genre = ModificationSurModele},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{.Methode = u"Creer",
                 .Parametre = u"ANumeroProfesseur",
                 .Table = &Professeurs,
                 .Controle = Existant},
                {.Methode = u"Creer",
                 .Parametre = u"ANumeroMetaMatiere",
                 .Table = &MetaMatieres,
                 .Controle = Existant},
                {.Methode = u"Creer",
                 .Parametre = u"ANumeroNiveau",
                 .Table = &Niveaux,
                 .Controle = Existant},
                {.Methode = u"CumulerMoyenneEtEcartType",
                 .Parametre = u"ANumeroDevoir",
                 .Table = &Devoirs},
                {.Methode = u"Recalculer",
                 .Parametre = u"ANumeroProfesseur",
                 .Table = &Professeurs}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesRelationProfMetaMatiere>(b);
      }};
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationProfMetaMatiere);

}  // namespace tessaron
