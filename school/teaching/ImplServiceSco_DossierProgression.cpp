// The progression folders (IServiceDossierProgression): root folders
// ranked 1, 2, 3... within their progression, sub-folders at 0 under their
// parent; created, copied with their tree and what they hold, renamed,
// re-ranked (keeping the root ranks continuous when asked), nested and
// un-nested, deleted with their contents, homework and sub-folders; a
// default pair; a subject's programme imported from "Programmes.xml".
// A parent that would put a folder below itself or in another progression
// is refused, and the recursive walks enter a folder once per call, so
// that a tree that older data left going round still ends. Main thread
// only.
#include <algorithm>
#include <set>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/AuteurRequete.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_ContenuDeCours.h"
#include "school/interfaces/grading/ServiceSco_DossierProgression.h"
#include "school/interfaces/grading/ServiceSco_RelationDossierProgression.h"
#include "school/interfaces/grading/ServiceSco_TravailAFaire.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/teaching/ProgrammesXml.h"

namespace tessaron {

// First half of the pairs that CreerParDefaut builds: each folder title goes with the content
// title of the same number.
TS_RESOURCESTRING(RS_DossierParDefaut1, u"Dossier 1");
TS_RESOURCESTRING(RS_DossierParDefaut2, u"Dossier 2");
TS_RESOURCESTRING(RS_ContenuParDefaut1, u"Contenu 1");
TS_RESOURCESTRING(RS_ContenuParDefaut2, u"Contenu 2");
// Text of the EArgumentInvalide that AjouterProgramme throws before it has read the file or
// written anything.
TS_RESOURCESTRING(RS_ProgrammeProgressionAutrui,
                  u"Sans droit d'administrateur, le programme ne s'ajoute qu'à une "
                  u"progression qui n'est qu'à vous");

namespace service_dossier_progression {

constexpr auto& Dossiers = TableSco<&TBaseXiSco::XiDossierProgression>;
constexpr auto& Progressions = TableSco<&TBaseXiSco::XiProgression>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;
constexpr auto& Niveaux = TableSco<&TBaseXiSco::XiNiveau>;

// The service calls itself through its interface, so that a nested Creer, ModifierOrdre or
// Supprimer runs as the operation declared at the end of the file, with its Avant and Apres steps.
// Calling SupprimerContenu directly, for instance, would empty a folder without deleting it or
// closing its rank.
IPtr<IServiceDossierProgression> Moi(TBaseXiSco* B) {
  return ServiceRequis<IServiceDossierProgression>(B);
}

// The folders a recursive walk has entered since its outermost call: a
// folder met again is passed over.
class TParcours {
 public:
  // Counts the nested calls of one walk. The recursion passes through the service interface, which
  // has no parameter for the set of visited folders, so the set is shared and this guard decides
  // when it is emptied.
  class TEtape {
   public:
    explicit TEtape(TParcours& AParcours) : P(AParcours) { ++P.FProfondeur; }
    // Only the outermost call clears the set, on an exception too. Deleting folder 5 with
    // sub-folder 6 goes to depth 1, then 2, then back to 1 with both still marked, and forgets
    // them at 0. Without the clearing, a later walk would pass over those numbers.
    ~TEtape() {
      if (--P.FProfondeur == 0) P.FVus.clear();
    }
    // A copy would run the destructor a second time for a single increment and empty the set in
    // mid-walk.
    TEtape(const TEtape&) = delete;
    TEtape& operator=(const TEtape&) = delete;

   private:
    TParcours& P;
  };
  // False when ADossier was entered already.
  bool Entrer(uint32_t ADossier) { return FVus.insert(ADossier).second; }
  // Asks without marking: callers test a sub-folder here before the nested call, and that call
  // does the marking itself.
  bool Vu(uint32_t ADossier) const { return FVus.contains(ADossier); }

 private:
  std::set<uint32_t> FVus;
  int FProfondeur = 0;
};
// Deletion and copy each have their own set, so that folders marked by one walk are not passed
// over by the other. The object outlives each call and has no lock, hence the rule of a single
// thread.
TParcours& ParcoursSuppression() {
  static TParcours p;
  return p;
}
TParcours& ParcoursCopie() {
  static TParcours p;
  return p;
}

// The sub-folders of ADossier in rank order.
std::vector<uint32_t> SousDossiers(TBaseXiSco* B, uint32_t ADossier) {
  // The tree is held in relation records, not in the folders: each record found under the parent
  // is turned into its child's number. The result is a separate vector, so callers can delete or
  // create relations while they walk it.
  TXiRelationDossierProgression* t = B->XiRelationDossierProgression();
  std::vector<uint32_t> r;
  for (uint32_t x : t->ListerRelationsDuPere(ADossier)) r.push_back(t->GetNumeroFils(x));
  return r;
}

// The root folders of AProgression ranked AOrdre or more go down one rank.
void DecalerOrdresDossiers(TBaseXiSco* B, uint32_t AProgression, int32_t AOrdre) {
  // Valider comes after the last write, so an exception on one folder leaves the scope with none
  // of the shifts validated.
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  TXiDossierProgression* t = B->XiDossierProgression();
  IPtr<IServiceDossierProgression> moi = Moi(B);
  // With ranks 1, 2, 4, 5 and AOrdre 3, the last two become 3 and 4. A folder that has a parent in
  // the relation table is passed over, whatever its rank. The false matters: with continuity
  // asked, each step would renumber the whole progression while this loop is still shifting it.
  for (uint32_t d : t->ListerDossiersRacinesAPartirDe(AProgression, AOrdre))
    if (B->XiRelationDossierProgression()->EstDossierRacine(d))
      moi->ModifierOrdre(d, t->GetOrdre(d) - 1, false);
  LPortee.Valider();
}

// The root folders without parent, in rank order.
std::vector<uint32_t> Racines(TBaseXiSco* B, uint32_t AProgression) {
  std::vector<uint32_t> r;
  // The relation table has the last word on what a root is: a listed folder that has a parent is
  // dropped.
  for (uint32_t d : B->XiDossierProgression()->ListerDossiersRacinesDeLaProgression(AProgression))
    if (B->XiRelationDossierProgression()->EstDossierRacine(d)) r.push_back(d);
  return r;
}

// F's rank O; with continuity the root folders are ranked 1..n again, F
// put at position O - 1 (a negative position counted from the end, -1 the
// last). A sub-folder keeps rank 0 under continuity.
void ModifierOrdre(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const uint32_t F = AAppel.Numero;
  TCustomXi::VerifierArticleExiste(B->XiDossierProgression(), F, false);
  const int32_t O = Parametre<int32_t>(AAppel, u"AOrdre");
  TypeDossierProgression d = B->XiDossierProgression()->Article(F);
  // An unchanged rank writes nothing, even with continuity asked. It also spares the renumbering
  // loop below a write for each folder already in place.
  if (O == d.Ordre) return;
  // Plain mode writes the rank as given, without looking at the neighbours. The calls below and
  // the other methods of this file come back through this branch, so the renumbering goes one
  // level deep and no further.
  if (!Parametre<bool>(AAppel, u"AGestionContinuiteOrdre")) {
    d.Ordre = O;
    B->XiDossierProgression()->Modifier(F, d);
    return;
  }
  if (!B->XiRelationDossierProgression()->EstDossierRacine(F)) return;
  std::vector<uint32_t> L = Racines(B, d.NumeroProgression);
  IPtr<IServiceDossierProgression> moi = Moi(B);
  // A lone root folder gets rank 1 whatever rank was asked.
  if (L.size() == 1) {
    moi->ModifierOrdre(F, 1, false);
    return;
  }
  if (L.empty()) return;
  // F is taken out before the position is worked out, so positions refer to the other folders.
  // With A, B, C, D ranked 1 to 4 and D asked for 2, the list becomes A, B, C, the position is 1,
  // and the result A, D, B, C is ranked 1 to 4.
  std::erase(L, F);
  // Worked out in 64 bits, since the lowest int32 minus one would overflow.
  int64_t LPosition = int64_t(O) - 1;
  // With three other folders, rank 0 gives -1 + 4 = 3, the end of the list, and rank -1 gives 2,
  // the last place but one. The clamp then brings what is still outside to an end: rank 9 gives 8,
  // cut to 3, and rank -9 gives -6, raised to 0.
  if (LPosition < 0) LPosition += int64_t(L.size()) + 1;
  LPosition = std::clamp<int64_t>(LPosition, 0, int64_t(L.size()));
  L.insert(L.begin() + LPosition, F);
  // Two folders can share a rank while this loop runs; the ranks are distinct again once it ends.
  for (size_t i = 0; i < L.size(); ++i) moi->ModifierOrdre(L[i], int32_t(i + 1), false);
}

void ConvertirEnDossier(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const uint32_t F = AAppel.Numero;
  TCustomXi::VerifierArticleExiste(B->XiDossierProgression(), F, false);
  const uint32_t r = B->XiRelationDossierProgression()->ChercherRelationDuFils(F);
  // Without a relation the folder is a root already and keeps its rank.
  if (!r) return;
  ServiceRequis<IServiceRelationDossierProgression>(B)->Supprimer(r);
  const uint32_t G = B->XiDossierProgression()->GetNumeroProgression(F);
  // The folder goes after the last root: with a last rank of 4 it gets 5. Its former siblings are
  // all at 0, so nothing has to be closed behind it.
  Moi(B)->ModifierOrdre(F, B->XiDossierProgression()->DernierOrdre(G) + 1, false);
}

// The tree's service refuses a parent of another progression, the folder
// itself or one below it.
void ConvertirEnSousDossier(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const uint32_t F = AAppel.Numero;
  TCustomXi::VerifierArticleExiste(B->XiDossierProgression(), F, false);
  // A folder that already has a parent is left where it is. Changing parents takes two calls:
  // ConvertirDeSousDossierEnDossier, then this one.
  if (B->XiRelationDossierProgression()->ChercherRelationDuFils(F)) return;
  // A copy taken before the writes: the old rank is needed at the end, when the stored one is
  // already 0.
  const TypeDossierProgression d = B->XiDossierProgression()->Article(F);
  uint32_t r = 0;
  // The relation is created before any rank is touched, so a refused parent leaves the ranks as
  // they were.
  ServiceRequis<IServiceRelationDossierProgression>(B)->Creer(
      Parametre<uint32_t>(AAppel, u"ANumeroDossierPere"), F, r);
  Moi(B)->ModifierOrdre(F, 0, false);
  // Comes last, when F has a parent and is no longer taken for a root. Nesting rank 2 of 1, 2, 3
  // brings 3 down to 2. The test keeps out a folder at 0 or below, which held no place: shifting
  // from there would pull every root down by one.
  if (d.Ordre > 0) DecalerOrdresDossiers(B, d.NumeroProgression, d.Ordre);
}

// Before a deletion: the contents and homework placed in the folder, its
// sub-folders (each once), the records of its tree.
void SupprimerContenu(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const uint32_t F = AAppel.Numero;
  const bool X = Parametre<bool>(AAppel, u"ASuppressionFichierExterne");
  TParcours& p = ParcoursSuppression();
  // Must stay a named object: a temporary would end on this line and clear the set before the
  // recursion starts.
  const TParcours::TEtape LEtape(p);
  // F is marked before its sub-folders are visited. In a ring where 5 holds 6 and 6 holds 5,
  // deleting 5 calls the deletion of 6, which finds 5 marked and does not call back.
  p.Entrer(F);
  TXiRelationDossierProgressionElement* te = B->XiRelationDossierProgressionElement();
  // The contents and homework go through their own services, with the caller's choice about
  // external files passed on.
  if (const std::vector<uint32_t> l = te->ListerContenusDuDossier(F); !l.empty())
    ServiceRequis<IServiceContenuDeCours>(B)->SupprimerTableau(l, X, OOT_AnnulerSiErreur);
  if (const std::vector<uint32_t> l = te->ListerTravauxDuDossier(F); !l.empty())
    ServiceRequis<IServiceTravailAFaire>(B)->SupprimerTableau(l, X, OOT_AnnulerSiErreur);
  IPtr<IServiceDossierProgression> moi = Moi(B);
  // Each sub-folder is deleted by the full operation, so its own contents, sub-folders and
  // relations go first, at any depth.
  for (uint32_t s : SousDossiers(B, F))
    if (!p.Vu(s)) moi->Supprimer(s, X);
  TXiRelationDossierProgression* tr = B->XiRelationDossierProgression();
  // This finds the link to F's parent. In a sound tree the links to the sub-folders are already
  // gone, each deleted by its sub-folder's own call. The search below keeps a record from being
  // listed twice: a folder that is its own parent has one record that shows up on both sides.
  std::vector<uint32_t> LArbre = tr->ListerRelationsDuFils(F);
  // Under a tree going round, the record of a sub-folder passed over.
  for (uint32_t x : tr->ListerRelationsDuPere(F))
    if (std::find(LArbre.begin(), LArbre.end(), x) == LArbre.end()) LArbre.push_back(x);
  if (!LArbre.empty())
    ServiceRequis<IServiceRelationDossierProgression>(B)->SupprimerTableau(LArbre,
                                                                           OOT_AnnulerSiErreur);
}

// A root folder leaves no gap.
void ResserrerRangs(TAppelDeclare& AAppel) {
  // The row is no longer read from the table here: the call carries the deleted record, whose type
  // must be that of the declared table.
  const auto& d = *static_cast<const TypeDossierProgression*>(AAppel.Enregistrement);
  // Sub-folders deleted by the recursion are at 0 and stop here. For a root, deleting rank 2 of 1,
  // 2, 3 brings 3 down to 2.
  if (d.Ordre > 0) DecalerOrdresDossiers(AAppel.Base, d.NumeroProgression, d.Ordre);
}

// The programme AMatiere of the school level ALibelleNiveau: the first in
// document order; nil when none.
const TMatiereProgramme* ChercherProgramme(const std::vector<TNiveauProgramme>& AProgrammes,
                                           const UString& ALibelleNiveau, const UString& AMatiere) {
  // The pointer returned looks into AProgrammes, so the caller must keep that vector alive and
  // unchanged while using it. A level without the subject does not end the search, since a later
  // level may bear the same label.
  for (const TNiveauProgramme& n : AProgrammes) {
    if (n.Libelle != ALibelleNiveau) continue;
    for (const TMatiereProgramme& m : n.Matieres)
      if (m.Libelle == AMatiere) return &m;
  }
  return nullptr;
}

// The methods that are more than one operation on one row. They create through the service, so
// each folder made here passes through the declared Creer.
class TMethodesDossierProgression : public TObjetInterfacable,
                                    public TNonApplicable_IServiceDossierProgression {
 public:
  TS_CLASSE(TMethodesDossierProgression, TObjetInterfacable)
  TS_INTERFACES(IServiceDossierProgression)
  explicit TMethodesDossierProgression(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  void CreerDePere(uint32_t ANumeroProgression, const UString& ATitre, uint32_t ANumeroDossierPere,
                   uint32_t& ANumeroCree) override {
    // Set to 0 first and filled only after Valider, so that an exception never leaves the caller
    // with the number of a folder that was not validated.
    ANumeroCree = 0;
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TCustomXi::VerifierArticleExiste(B->XiDossierProgression(), ANumeroDossierPere, false);
    uint32_t d = 0, r = 0;
    // The folder is created at 0, the rank of a sub-folder, then linked. If the relation service
    // refuses the parent, the exception leaves before Valider and the unattached folder is not
    // validated.
    Moi(B)->Creer(ANumeroProgression, ATitre, 0, d);
    ServiceRequis<IServiceRelationDossierProgression>(B)->Creer(ANumeroDossierPere, d, r);
    LPortee.Valider();
    ANumeroCree = d;
  }

  void CreerParDefaut(uint32_t ANumeroProgression, uint32_t ANumeroProfesseur) override {
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    const uint32_t T = ProfesseurDeLAppel(B, ANumeroProfesseur);
    const TChaineRessource* KTitres[2][2] = {{&RS_DossierParDefaut1, &RS_ContenuParDefaut1},
                                             {&RS_DossierParDefaut2, &RS_ContenuParDefaut2}};
    for (const auto& [LDossier, LContenu] : KTitres) {
      uint32_t d = 0;
      // The last rank is read again on each pass and so counts the folder just made: after a last
      // rank of 3, the two get 4 and 5.
      Moi(B)->Creer(ANumeroProgression, Charger(*LDossier),
                    B->XiDossierProgression()->DernierOrdre(ANumeroProgression) + 1, d);
      if (!d) continue;
      uint32_t c = 0;
      ServiceRequis<IServiceContenuDeCours>(B)->CreerDeDossierProgression(d, T, Charger(*LContenu),
                                                                          c);
    }
    LPortee.Valider();
  }

  // Each source folder copied once per call, and the copies never again.
  void CopierSurProgression(uint32_t ANumeroDossier, uint32_t ANumeroDossierPere,
                            uint32_t ANumeroProgression, uint32_t ANumeroProfesseur,
                            int32_t ADecalageOrdre, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    TParcours& p = ParcoursCopie();
    const TParcours::TEtape LEtape(p);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TypeDossierProgression F;
    B->XiDossierProgression()->LireExistant(ANumeroDossier, F);
    // A folder already entered gives no copy: the caller gets 0 and nothing has been written in
    // this scope.
    if (!p.Entrer(ANumeroDossier)) return;
    const uint32_t T = ProfesseurDeLAppel(B, ANumeroProfesseur);
    // Sub-folders and elements are listed before the copy exists. If folder 5 is copied under
    // itself, the new folder becomes a child of 5, and a list made afterwards would hold it.
    const std::vector<uint32_t> LSousDossiers = SousDossiers(B, ANumeroDossier);
    const std::vector<uint32_t> LElements =
        B->XiRelationDossierProgressionElement()->ListerRelationsDuDossier(ANumeroDossier);
    IPtr<IServiceDossierProgression> moi = Moi(B);
    uint32_t N = 0;
    // A copy under a parent takes rank 0 through CreerDePere and ignores the offset. A root copy
    // adds the offset to the source's rank: offset 3 and rank 2 give 5.
    if (ANumeroDossierPere)
      moi->CreerDePere(ANumeroProgression, F.Titre, ANumeroDossierPere, N);
    else
      moi->Creer(ANumeroProgression, F.Titre, ADecalageOrdre + F.Ordre, N);
    if (N) {
      // The copy is marked as well, for the case where the target lies inside the source. If 5
      // holds 6 and is copied under 6, the copy becomes a child of 6. When 6 is copied in turn,
      // its list holds that copy, and the mark stops it from being copied again and again.
      p.Entrer(N);
      for (uint32_t s : LSousDossiers) {
        uint32_t x = 0;
        if (!p.Vu(s)) moi->CopierSurProgression(s, N, ANumeroProgression, T, 0, x);
      }
      TXiRelationDossierProgressionElement* te = B->XiRelationDossierProgressionElement();
      for (uint32_t r : LElements) {
        const uint32_t e = te->GetNumeroElementCDT(r);
        uint32_t x = 0;
        // A relation's element number refers to a course content or to a piece of homework; this
        // test chooses the service that can read it.
        if (te->EstContenuDeCours(r))
          ServiceRequis<IServiceContenuDeCours>(B)->CopierSurDossierProgression(e, N, T, x);
        else
          ServiceRequis<IServiceTravailAFaire>(B)->CopierSurDossierProgression(e, N, T, x);
      }
    }
    LPortee.Valider();
    ANumeroCree = N;
  }

  std::vector<TypeStringMatiereProgramme> ListeMatieres(uint32_t ANumeroNiveau) override {
    std::vector<TypeStringMatiereProgramme> r;
    TCustomXi::VerifierArticleExiste(B->XiNiveau(), ANumeroNiveau, false);
    const std::optional<std::vector<TNiveauProgramme>> LProgrammes =
        ChargerProgrammes(FichierProgrammes());
    // No programme list could be had: the answer is empty, not an error.
    if (!LProgrammes) return r;
    const UString& LNiveau = B->XiNiveau()->Article(ANumeroNiveau).Libelle;
    // Levels are matched by exact label, and the search goes on after a match, so a label met
    // twice in the file adds the subjects of both.
    for (const TNiveauProgramme& n : *LProgrammes)
      if (n.Libelle == LNiveau)
        for (const TMatiereProgramme& m : n.Matieres)
          r.push_back({m.Libelle, m.TitreProgramme, m.Filiere});
    return r;
  }

  std::vector<UString> ListeNiveaux() override {
    std::vector<UString> r;
    const std::optional<std::vector<TNiveauProgramme>> LProgrammes =
        ChargerProgrammes(FichierProgrammes());
    if (!LProgrammes) return r;
    // Only levels that the database also knows are offered, in the order of the file, since
    // ListeMatieres and AjouterProgramme start from a level of the database.
    for (const TNiveauProgramme& n : *LProgrammes)
      if (B->XiNiveau()->ChercherParLibelle(n.Libelle)) r.push_back(n.Libelle);
    return r;
  }

  // The file read whole before anything is written: a bad one changes
  // nothing. Without the administrator's right, a teacher imports into a
  // progression that is his alone.
  void AjouterProgramme(uint32_t ANumeroProgression, uint32_t ANumeroProfesseur,
                        uint32_t ANumeroNiveau, const UString& AStrMatiereXML) override {
    // An unknown progression ends the call quietly, whereas an unknown level goes through
    // VerifierArticleExiste below.
    if (!B->XiProgression()->ArticleExiste(ANumeroProgression)) return;
    const uint32_t T = ProfesseurDeLAppel(B, ANumeroProfesseur);
    // The whole list is compared, not just searched for T: for teacher 7, a progression held by
    // {7} passes, while {7, 9} and an empty list are both refused.
    if (!AdministrateurDeLAppel(true) &&
        B->XiRelationProgressionProfesseur()->ListerProfesseursDeLaProgression(
            ANumeroProgression) != std::vector<uint32_t>{T})
      throw EArgumentInvalide(Charger(RS_ProgrammeProgressionAutrui));
    TCustomXi::VerifierArticleExiste(B->XiNiveau(), ANumeroNiveau, false);
    const std::optional<std::vector<TNiveauProgramme>> LProgrammes =
        ChargerProgrammes(FichierProgrammes());
    if (!LProgrammes) return;
    // Points into LProgrammes, which therefore has to live until the import loops are done.
    const TMatiereProgramme* m = ChercherProgramme(
        *LProgrammes, B->XiNiveau()->Article(ANumeroNiveau).Libelle, AStrMatiereXML);
    if (!m) return;
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    IPtr<IServiceDossierProgression> moi = Moi(B);
    IPtr<IServiceContenuDeCours> sc = ServiceRequis<IServiceContenuDeCours>(B);
    const uint32_t G = ANumeroProgression;
    uint32_t LRacine = 0;
    // One root folder, placed after the last root, holds the whole import: parts below it,
    // chapters below the parts, lessons as contents. Its title falls back on the subject's label
    // when the programme has none.
    moi->Creer(G, m->TitreProgramme.empty() ? m->Libelle : m->TitreProgramme,
               B->XiDossierProgression()->DernierOrdre(G) + 1, LRacine);
    for (const TPartieProgramme& p : m->Parties) {
      uint32_t LPartie = 0;
      moi->CreerDePere(G, p.Libelle, LRacine, LPartie);
      for (const TChapitreProgramme& c : p.Chapitres) {
        // A chapter without a label gets no folder of its own: LDossier stays on the part, and the
        // lessons go straight into it.
        uint32_t LDossier = LPartie;
        if (!c.Libelle.empty()) moi->CreerDePere(G, c.Libelle, LPartie, LDossier);
        for (const TLeconProgramme& l : c.Lecons) {
          uint32_t n = 0;
          sc->CreerDeDossierProgression(LDossier, T, l.Libelle, n);
          // The description is written by a second call on the content just created, and only for
          // a lesson that has one.
          if (l.AvecDescriptif) sc->ModifierLibelle(n, DescriptifEnLibelle(l.Descriptif));
        }
      }
    }
    LPortee.Valider();
  }

 private:
  // Held but not owned: nothing here frees it, so the database must outlive this object.
  TBaseXiSco* B;
};

}  // namespace service_dossier_progression

const TDeclarationService& DeclarationServiceDossierProgression() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace service_dossier_progression;
  // Built once, on the first call. Methods and parameters are named by strings, and the functions
  // above read their parameters by the same names, so renaming one means changing both places. The
  // two deletions carry the same Avant and Apres steps, so that deleting an array empties folders
  // and closes ranks as a single deletion does.
  static const TDeclarationService d{
      .Nom = u"TServiceDossierProgression",
      .Interface = IServiceDossierProgression::IID,
      .Table = &Dossiers,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierTitre", .Genre = Modification},
                     {.Methode = u"ModifierOrdre",
                      .Genre = Modification,
                      .Remplacer = &ModifierOrdre},
                     {.Methode = u"ConvertirDeSousDossierEnDossier",
                      .Genre = Modification,
                      .Remplacer = &ConvertirEnDossier},
                     {.Methode = u"ConvertirDeDossierEnSousDossier",
                      .Genre = Modification,
                      .Remplacer = &ConvertirEnSousDossier},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Avant = &SupprimerContenu,
                      .Apres = &ResserrerRangs},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &SupprimerContenu,
                      .Apres = &ResserrerRangs}},
      .Liens =
          {{.Methode = u"Creer",
            .Parametre = u"ANumeroProgression",
            .Table = &Progressions,
            .Controle = Existant},
           {.Methode = u"CreerDePere", .Parametre = u"ANumeroProgression", .Table = &Progressions},
           {.Methode = u"CreerDePere", .Parametre = u"ANumeroDossierPere", .Table = &Dossiers},
           {.Methode = u"CreerDePere", .Parametre = u"ANumeroCree", .Table = &Dossiers},
           {.Methode = u"CreerParDefaut",
            .Parametre = u"ANumeroProgression",
            .Table = &Progressions},
           {.Methode = u"CreerParDefaut", .Parametre = u"ANumeroProfesseur", .Table = &Professeurs},
           {.Methode = u"CopierSurProgression", .Parametre = u"ANumeroDossier", .Table = &Dossiers},
           {.Methode = u"CopierSurProgression",
            .Parametre = u"ANumeroDossierPere",
            .Table = &Dossiers},
           {.Methode = u"CopierSurProgression",
            .Parametre = u"ANumeroProgression",
            .Table = &Progressions},
           {.Methode = u"CopierSurProgression",
            .Parametre = u"ANumeroProfesseur",
            .Table = &Professeurs},
           {.Methode = u"CopierSurProgression", .Parametre = u"ANumeroCree", .Table = &Dossiers},
           {.Methode = u"ConvertirDeDossierEnSousDossier",
            .Parametre = u"ANumeroDossierPere",
            .Table = &Dossiers,
            .Controle = Existant},
           {.Methode = u"ListeMatieres", .Parametre = u"ANumeroNiveau", .Table = &Niveaux},
           {.Methode = u"AjouterProgramme",
            .Parametre = u"ANumeroProgression",
            .Table = &Progressions},
           {.Methode = u"AjouterProgramme",
            .Parametre = u"ANumeroProfesseur",
            .Table = &Professeurs},
           {.Methode = u"AjouterProgramme", .Parametre = u"ANumeroNiveau", .Table = &Niveaux}},
      .AutorisationsSpeciales = {{u"ListeMatieres", 12}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // Supplies the methods that Operations does not list.
        return Nouveau<TMethodesDossierProgression>(b);
      }};
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceDossierProgression);

}  // namespace tessaron
