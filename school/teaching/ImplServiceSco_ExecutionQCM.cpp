// The quiz runs (IServiceExecutionQCM): a quiz published for an assessment
// or a workbook element; each respondent's attempt with its drawn set in an
// answers document, its answers question by question, its time limit and
// its closing, which writes a pupil's mark into the run's assessment. A run
// that respondents started is locked for its six presentation settings,
// unless it is free (a lesson content's exercise without assessment): a
// free run may be drawn again and answered after its closing. Main thread
// only.
#include <string>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/systeme/XMLUtils.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ExceptionsQCM.h"
#include "school/interfaces/grading/ServiceSco_ExecutionQCM.h"
#include "school/interfaces/grading/ServiceSco_NoteDEleve.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/queries/grading/RequetesExecutionQCM.h"
#include "school/teaching/ImplServiceSco_QCM.h"
#include "school/teaching/MelangeQuestionnaire.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_execution_qcm {

// The mark service's "no mask".
constexpr uint16_t KSansMasque = 0xFFFE;

// These references give the link declarations below a constant address for each table.
constexpr auto& Executions = TableSco<&TBaseXiSco::XiExecutionQCM>;
constexpr auto& QCMs = TableSco<&TBaseXiSco::XiQCM>;
constexpr auto& Devoirs = TableSco<&TBaseXiSco::XiDevoir>;
constexpr auto& RelationsCDT = TableSco<&TBaseXiSco::XiRelationCahierDeTexteElement>;
constexpr auto& Repondants = TableSco<&TBaseXiSco::XiRelationExecutionQCMRepondant>;

// The service as its callers see it. Calls made through it reach the declared operations and their
// hooks, such as Creer with ControlerCreation, which TMethodesExecutionQCM doesn't implement
// itself.
IPtr<IServiceExecutionQCM> Moi(TBaseXiSco* B) {
  return ServiceRequis<IServiceExecutionQCM>(B);
}

// A graded run's assessment, any other run's workbook element, exists.
void ControlerCible(TBaseXiSco* B, const TypeExecutionQCM& e) {
  // The mode picks the one number that is checked; the other isn't looked at here.
  if (e.ModeQuestionnaire == MQZ_NoteDevoir)
    TCustomXi::VerifierArticleExiste(B->XiDevoir(), e.NumeroDevoir, false);
  else
    TCustomXi::VerifierArticleExiste(B->XiRelationCahierDeTexteElement(),
                                     e.NumeroRelationCDTElement, false);
}

// Free: a lesson content's exercise without assessment. Locked: a run that
// is not free and has a respondent.
bool EstLibre(TBaseXiSco* B, uint32_t AExecution) {
  return B->XiExecutionQCM()->EstExerciceDeContenu(AExecution);
}
bool EstVerrouillee(TBaseXiSco* B, uint32_t AExecution) {
  return B->XiRelationExecutionQCMRepondant()->ARepondants(AExecution);
}

// Runs before the record is created, so a missing target throws while nothing has been written.
void ControlerCreation(TAppelDeclare& AAppel) {
  ControlerCible(AAppel.Base, *static_cast<const TypeExecutionQCM*>(AAppel.Enregistrement));
}

// The six presentation settings stay as they are on a locked run.
void ControlerModification(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const TypeExecutionQCM& n = *static_cast<const TypeExecutionQCM*>(AAppel.Enregistrement);
  ControlerCible(B, n);
  // The stored record, still unchanged because this hook runs before the write; the comparison
  // below depends on that.
  const TypeExecutionQCM& a = B->XiExecutionQCM()->Article(AAppel.Numero);
  // Compares values, so sending a locked run's settings back unchanged is accepted. Raising
  // DureeMaxQCM from 30 to 45 on such a run throws, while a change to a field outside this list
  // passes. A new presentation setting has to be added here to be protected.
  const bool LPresentationChangee = n.AutoriserLaNavigation != a.AutoriserLaNavigation ||
                                    n.ModeDiffusionCorrige != a.ModeDiffusionCorrige ||
                                    n.DureeMaxQCM != a.DureeMaxQCM ||
                                    n.MelangerLesQuestions != a.MelangerLesQuestions ||
                                    n.MelangerLesReponses != a.MelangerLesReponses ||
                                    n.NombreQuestionsSoumises != a.NombreQuestionsSoumises;
  if (LPresentationChangee && EstVerrouillee(B, AAppel.Numero)) throw EErreurQCMVerrouille();
}

// The attempts go before their run, so none is left naming a deleted run.
void SupprimerRepondants(TAppelDeclare& AAppel) {
  TXiRelationExecutionQCMRepondant* t = AAppel.Base->XiRelationExecutionQCMRepondant();
  for (uint32_t r : t->RelationsDeExecution(AAppel.Numero)) t->Supprimer(r);
}

// The set drawn for the run: a "question" per drawn question in its
// presented order, with an "item" per choice of the choice kinds.
TypeXMLCompresse DocumentDuJeu(TBaseXiSco* B, uint32_t AExecution) {
  // The document made here is the one RepondreALaQuestion later searches and fills, so the element
  // and attribute names must agree in both places.
  TDocumentXML d;
  const TNoeudXML LRacine = d.Nouveau(u"reponses");
  TQuestionnaireBase LModele(B);
  TArrayQuestions LOriginales;
  // Also fills LOriginales, which isn't needed here; the document is made from the drawn set
  // alone.
  const TArrayQuestions LJeu = GenererUnBrassageDeLExecutionQCM(*LModele, AExecution, LOriginales);
  for (size_t i = 0; i < LJeu.size(); ++i) {
    const TQuestion& q = *LJeu[i];
    TNoeudXML x = TXMLFormateur::AjouterElement(LRacine, u"question", -1);
    // The presented position, counted from 0, is the key an answer is found by. The rank in the
    // file is kept beside it because the draw may change the order: the question of file rank 4
    // shown first gets idpresente 0 and idfichier 4.
    x.SetAttribut(u"idpresente", U(std::to_string(i)));
    x.SetAttribut(u"idfichier", U(std::to_string(q.FRangFichier)));
    // 0 stands until an answer is written, which sets it to 1.
    x.SetAttribut(u"etat", u"0");
    if (q.FType != GEQ_SingleChoice && q.FType != GEQ_MultiChoice) continue;
    // Items follow the drawn order but hold the file rank counted from 1: choices of ranks 2, 0
    // and 1 are written as 3, 1 and 2.
    for (const auto& e : q.Elements())
      TXMLFormateur::AjouterElement(x, u"item", U(std::to_string(e->FRangFichier + 1)), -1);
  }
  TypeXMLCompresse r;
  r.DepuisDocument(d);
  return r;
}

// An answer value without the characters up to the space at either end.
UString Rogner(UStringView s) {
  // Tabs and line breaks go too, since their codes are below the space. A string of spaces only
  // brings a up to b, and the result is empty; spaces between words stay.
  size_t a = 0, b = s.size();
  while (a < b && s[a] <= u' ') ++a;
  while (b > a && s[b - 1] <= u' ') --b;
  return UString(s.substr(a, b - a));
}

// Holds the operations the declaration can't express: creation with the quiz's defaults, the draw,
// the answers, the closing and the mark. They share the base pointer and keep no state about an
// attempt between calls; it is read from the table each time.
class TMethodesExecutionQCM : public TObjetInterfacable,
                              public TNonApplicable_IServiceExecutionQCM {
 public:
  TS_CLASSE(TMethodesExecutionQCM, TObjetInterfacable)
  TS_INTERFACES(IServiceExecutionQCM)
  explicit TMethodesExecutionQCM(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  void CreerDefault(uint32_t ANumeroQCM, TDateTime ADateDebutPublication,
                    TDateTime ADateFinPublication, const TypeModeQuestionnaire& AModeQuestionnaire,
                    uint32_t ANumeroDevoir, uint32_t ANumeroRelationCDTElement,
                    uint32_t& ANumeroCree) override {
    // Set first, so a quiz that can't be read leaves the caller with 0.
    ANumeroCree = 0;
    TypeQCM q;
    B->XiQCM()->LireExistant(ANumeroQCM, q);
    // The settings are copied from the quiz as it is now, and the run then has its own. Passing
    // through the service makes the check of the target apply here as well.
    Moi(B)->Creer(ANumeroQCM, ADateDebutPublication, ADateFinPublication, AModeQuestionnaire,
                  q.AutoriserLaNavigation, q.ModeDiffusionCorrige, q.DureeMaxQCM,
                  q.MelangerLesQuestions, q.MelangerLesReponses, q.RessentiRepondant,
                  q.NombreQuestionsSoumises, false, ANumeroDevoir, ANumeroRelationCDTElement,
                  ANumeroCree);
  }

  // Once per attempt, unless the run is free: a new draw then restarts the
  // attempt.
  void GenererJeuQuestionPourRepondant(uint32_t ANumeroExecutionQCM,
                                       const TypeGenreRepondantQuestionnaire& AGenreRepondant,
                                       uint32_t ANumeroRepondant) override {
    // Validated only at the end, so an exception on the way leaves the scope without validation.
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TypeExecutionQCM e;
    B->XiExecutionQCM()->LireExistant(ANumeroExecutionQCM, e);
    uint32_t r = 0;
    TypeRelationExecutionQCMRepondant x =
        Relation(ANumeroExecutionQCM, AGenreRepondant, ANumeroRepondant, r);
    // A number other than 0 means the respondent already has an attempt, whatever its state.
    if (r && !EstLibre(B, ANumeroExecutionQCM)) throw EErreurQCMDejaRepondu();
    // Both times start equal; DTArret then moves forward with each answer and with the closing.
    x.DTDemarrage = x.DTArret = HeureCouranteModele();
    x.EtatExecutionQCM = EQR_EnCours;
    // Replaces the whole document, so a new draw on a free run drops the earlier answers with the
    // earlier questions.
    x.Reponses = DocumentDuJeu(B, ANumeroExecutionQCM);
    Ecrire(r, x);
    LPortee.Valider();
  }

  // Past the time limit the attempt is closed (its mark written) and that
  // stands while EErreurTempsDepasse goes up. A closed attempt takes no
  // answer unless the run is free.
  void RepondreALaQuestion(uint32_t ANumeroExecutionQCM,
                           const TypeGenreRepondantQuestionnaire& AGenreRepondant,
                           uint32_t ANumeroRepondant, int32_t AIndiceQuestion,
                           std::span<const UString> AReponse) override {
    TypeExecutionQCM e;
    B->XiExecutionQCM()->LireExistant(ANumeroExecutionQCM, e);
    uint32_t r = 0;
    TypeRelationExecutionQCMRepondant x =
        Relation(ANumeroExecutionQCM, AGenreRepondant, ANumeroRepondant, r);
    if (!r) return;  // no set drawn: nothing to write into
    // Tested before this method opens its own transaction scope. Inside that scope, the exception
    // thrown after the closing would leave the closing without validation too.
    if (B->RequetesExecutionQCM()->DureeMaxDepassee(r)) {
      Moi(B)->CloturerPourRepondant(r, EQR_DureeMaxDepassee);
      throw EErreurTempsDepasse();
    }
    // On a free run the answer is written but the state isn't touched, so a closed attempt stays
    // closed.
    if (x.EtatExecutionQCM != EQR_EnCours && !EstLibre(B, ANumeroExecutionQCM))
      throw EErreurQuestionDejaRepondu();
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    // An answer may be replaced only if the respondent can move between questions and the
    // correction isn't shown after each one.
    const bool LModifiable =
        e.AutoriserLaNavigation && e.ModeDiffusionCorrige != FBQ_CorrigeApresQuestion;
    TDocumentXML d = x.Reponses.VersDocument();
    const TNoeudXML LRacine = d.DocumentElement();
    if (!LRacine) return;
    // AIndiceQuestion is the presented position, not the rank in the file. With 10 questions
    // drawn, 0 to 9 find a node; 10 or a negative index finds none and throws.
    TNoeudXML q = SelectionnerNoeud(
        LRacine, u"question[@idpresente=" + U(std::to_string(AIndiceQuestion)) + u"]");
    if (!q) throw EErreurEcritureReponse();
    const std::vector<TNoeudXML> LAnciennes = SelectionnerNoeuds(q, u"reponse");
    // Three conditions together refuse the answer. A question answered with no value has etat 1
    // but no "reponse" element, so it can still be answered afterwards.
    if (!LModifiable && q.Attribut(u"etat") != u"0" && !LAnciennes.empty())
      throw EErreurQuestionDejaRepondu();
    // The new values replace the old ones instead of adding to them; a multiple choice gives one
    // element per value.
    for (const TNoeudXML& a : LAnciennes) q.SupprimerFils(a);
    for (const UString& v : AReponse) TXMLFormateur::AjouterElement(q, u"reponse", Rogner(v), -1);
    q.SetAttribut(u"etat", u"1");
    // The changes were made in the document d; they reach the record only when it is packed back
    // into x, so this must come before Ecrire.
    x.Reponses.DepuisDocument(d);
    x.DTArret = HeureCouranteModele();
    Ecrire(r, x);
    LPortee.Valider();
  }

  // A pupil's mark goes into the run's assessment, whatever the new state.
  void CloturerPourRepondant(uint32_t ANumeroRelationRepondant,
                             const TypeEtatExecutionQCMPourRepondant& AEtatExecutionQCM) override {
    // Covers the new state and the mark together: if writing the mark throws, the closing isn't
    // validated either.
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TXiRelationExecutionQCMRepondant* t = B->XiRelationExecutionQCMRepondant();
    TServiceBase::ControlerArticleModifiable(t, ANumeroRelationRepondant);
    TypeRelationExecutionQCMRepondant x = t->Article(ANumeroRelationRepondant);
    x.EtatExecutionQCM = AEtatExecutionQCM;
    x.DTArret = HeureCouranteModele();
    // Must be written before the mark is asked for: AttribuerUneNoteAuRepondantPourLeDevoir reads
    // the attempt again from the table and does nothing while it finds EQR_EnCours.
    t->Modifier(ANumeroRelationRepondant, x);
    if (x.GenreRepondant == GRQ_Eleve) {
      TypeExecutionQCM e;
      B->XiExecutionQCM()->LireExistant(x.NumeroExecutionQCM, e);
      // A run without assessment has 0 here and is closed without a mark.
      if (e.NumeroDevoir)
        Moi(B)->AttribuerUneNoteAuRepondantPourLeDevoir(ANumeroRelationRepondant, e.NumeroDevoir,
                                                        true);
    }
    LPortee.Valider();
  }

  // Nothing for a parent or an attempt in progress; the mark without mask.
  void AttribuerUneNoteAuRepondantPourLeDevoir(uint32_t ANumeroRelationRepondant,
                                               uint32_t ANumeroDevoir,
                                               bool AMettreAJourDevoir) override {
    // Read again by number instead of being passed in, so the method also works when called on its
    // own for an attempt closed earlier.
    TypeRelationExecutionQCMRepondant x;
    B->XiRelationExecutionQCMRepondant()->LireExistant(ANumeroRelationRepondant, x);
    if (x.GenreRepondant != GRQ_Eleve || x.EtatExecutionQCM == EQR_EnCours) return;
    TCustomXi::VerifierArticleExiste(B->XiDevoir(), ANumeroDevoir, false);
    // Computed before looking for an existing mark, so changing and creating write the same value.
    const uint16_t LNote =
        B->RequetesExecutionQCM()->NoterRepondant(ANumeroRelationRepondant, KNotationToutOuRien);
    IPtr<IServiceNoteDEleve> s = ServiceRequis<IServiceNoteDEleve>(B);
    // A pupil who already has a mark in this assessment gets it changed, not a second one. Closing
    // an attempt again, as a new draw on a free run allows, therefore overwrites the earlier mark.
    const uint32_t g = B->XiNoteDEleve()->ChercherNote(ANumeroDevoir, x.NumeroRepondant);
    if (g) {
      s->ModifierValeur(g, LNote, KSansMasque, AMettreAJourDevoir);
    } else {
      uint32_t c = 0;
      s->Creer(LNote, KSansMasque, x.NumeroRepondant, ANumeroDevoir, AMettreAJourDevoir, c);
    }
  }

 private:
  // The respondent's attempt of the run (ANumero its number), or a new
  // record for it (ANumero 0).
  TypeRelationExecutionQCMRepondant Relation(uint32_t AExecution,
                                             TypeGenreRepondantQuestionnaire AGenre,
                                             uint32_t ARepondant, uint32_t& ANumero) {
    // ANumero is both the result and the sign of which case applies: callers test it for 0, then
    // hand it to Ecrire with the record.
    TXiRelationExecutionQCMRepondant* t = B->XiRelationExecutionQCMRepondant();
    ANumero = t->ChercherRelation(AExecution, AGenre, ARepondant);
    if (ANumero) return t->Article(ANumero);
    TypeRelationExecutionQCMRepondant x;
    // Comes before the three keys are set, so that initialising the record can't wipe them.
    t->InitialiserArticle(&x);
    x.NumeroExecutionQCM = AExecution;
    x.GenreRepondant = AGenre;
    x.NumeroRepondant = ARepondant;
    // Nothing is stored yet; the attempt exists only once Ecrire is called with number 0.
    return x;
  }
  // Expects the number Relation gave for this record: 0 creates, any other number changes that
  // attempt.
  void Ecrire(uint32_t ANumero, TypeRelationExecutionQCMRepondant& x) {
    TXiRelationExecutionQCMRepondant* t = B->XiRelationExecutionQCMRepondant();
    if (ANumero)
      t->Modifier(ANumero, x);
    else
      t->CreerArticle(x);
  }

  TBaseXiSco* B;
};

std::vector<TOperationDeclaree> Operations() {
  using enum TypeOperationDeclaree;
  // Only Creer and Modifier check the target through a hook. ModifierNumeroDevoir relies on its
  // link, declared as Existant in Liens. Both deletions need SupprimerRepondants.
  return {{.Methode = u"Creer", .Genre = Creation, .Avant = &ControlerCreation},
          {.Methode = u"Modifier", .Genre = ModificationSurModele, .Avant = &ControlerModification},
          {.Methode = u"ModifierRessentiRepondant", .Genre = Modification},
          {.Methode = u"ModifierNumeroDevoir", .Genre = Modification},
          {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &SupprimerRepondants},
          {.Methode = u"SupprimerTableau",
           .Genre = Suppression,
           .Tableau = true,
           .GarderPrecedents = true,
           .Avant = &SupprimerRepondants}};
}

std::vector<TLienDeclare> Liens() {
  using enum TypeControleLien;
  // For Creer, the quiz is required by its link, while the assessment and the workbook element are
  // not marked Existant: which of them must exist depends on the mode, and ControlerCible decides
  // that.
  std::vector<TLienDeclare> r{
      {.Methode = u"Creer", .Parametre = u"ANumeroQCM", .Table = &QCMs, .Controle = Existant},
      {.Methode = u"Creer", .Parametre = u"ANumeroDevoir", .Table = &Devoirs},
      {.Methode = u"Creer", .Parametre = u"ANumeroRelationCDTElement", .Table = &RelationsCDT},
      {.Methode = u"CreerDefault", .Parametre = u"ANumeroQCM", .Table = &QCMs},
      {.Methode = u"CreerDefault", .Parametre = u"ANumeroDevoir", .Table = &Devoirs},
      {.Methode = u"CreerDefault",
       .Parametre = u"ANumeroRelationCDTElement",
       .Table = &RelationsCDT},
      {.Methode = u"CreerDefault", .Parametre = u"ANumeroCree", .Table = &Executions},
      {.Methode = u"ModifierNumeroDevoir",
       .Parametre = u"ANumeroDevoir",
       .Table = &Devoirs,
       .Controle = Existant},
      {.Methode = u"AttribuerUneNoteAuRepondantPourLeDevoir",
       .Parametre = u"ANumeroDevoir",
       .Table = &Devoirs}};
  // The two loops add the same link to methods that share a parameter name. The names are string
  // literals, so the pointers stay valid after the loop.
  for (const char16_t* m : {u"RepondreALaQuestion", u"GenererJeuQuestionPourRepondant"})
    r.push_back({.Methode = m, .Parametre = u"ANumeroExecutionQCM", .Table = &Executions});
  for (const char16_t* m : {u"CloturerPourRepondant", u"AttribuerUneNoteAuRepondantPourLeDevoir"})
    r.push_back({.Methode = m, .Parametre = u"ANumeroRelationRepondant", .Table = &Repondants});
  return r;
}

// A respondent's number means nothing without its kind, so these methods pair ANumeroRepondant
// with AGenreRepondant.
std::vector<TLienGenreDeclare> LiensGenre() {
  std::vector<TLienGenreDeclare> r;
  for (const char16_t* m : {u"RepondreALaQuestion", u"GenererJeuQuestionPourRepondant"})
    r.push_back({.Methode = m,
                 .Parametre = u"ANumeroRepondant",
                 .ParametreGenre = u"AGenreRepondant",
                 .TypeGenre = &InfoType<TypeGenreRepondantQuestionnaire>});
  return r;
}

}  // namespace service_execution_qcm

const TDeclarationService& DeclarationServiceExecutionQCM() {
  using namespace service_execution_qcm;
  // The three lists are built once, on the first call, and live as long as the program. An
  // operation implemented in TMethodesExecutionQCM has no entry in Operations, but its links are
  // still declared in Liens and LiensGenre.
  static const TDeclarationService d{.Nom = u"TServiceExecutionQCM",
                                     .Interface = IServiceExecutionQCM::IID,
                                     .Table = &Executions,
                                     .Operations = Operations(),
                                     .Liens = Liens(),
                                     .LiensGenre = LiensGenre(),
                                     .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
                                       return Nouveau<TMethodesExecutionQCM>(b);
                                     }};
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceExecutionQCM);

}  // namespace tessaron
