/*
 * Takes a class or class part out of a group, with the marks, courses and relations that depend on
 * it, and runs the matching dry-run tests. A removal first checks the marks and decides whether
 * the group must be duplicated, then cuts the component from the final group, and only then walks
 * the courses, because the later steps read the composition already changed. Courses are handled
 * in three ways, by status: ordinary ones through the course service, substitutes through the
 * substitute service, historical ones through direct corrections of their relations. Public
 * changes run in a transaction scope validated at the very end, so an exception or a refusal on
 * the way keeps nothing; the tests open the same kind of scope and never validate it. Additions
 * are delegated to AjoutComposante, shared by the real change and its test.
 */
#include "school/structure/ImplServiceSco_GestionGroupe.h"

#include <algorithm>
#include <string>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "invocation/ProxyServiceLocal.h"
#include "invocation/Ressources.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/base/ServicesInscrits.h"
#include "school/frame/GardesLot.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/core/ExceptionsServicesSco.h"
#include "school/interfaces/grading/ServiceSco_NoteDEleve.h"
#include "school/interfaces/structure/ServiceSco_GestionParties.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/structure/ServiceSco_Partition.h"
#include "school/interfaces/structure/ServiceSco_RelationGroupeComposante.h"
#include "school/interfaces/timetable/ServiceSco_CorrectionCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_ModificationRessource.h"
#include "school/interfaces/timetable/ServiceSco_RessourceCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_ModificationRessource.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/timetable/RequetesCours.h"
#include "school/structure/CompositionGroupe.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

// Raised by RetirerDesCours for a course whose status is neither normal, nor one of the three
// substitute statuses, nor historical.
TS_RESOURCESTRING(RS_GestionGroupeCoursNonNormaux,
                  u"Retrait d'une composante d'un groupe qui a des cours de ce statut : non "
                  u"disponible");
// Raised when at least one component of the group does not cover all the weeks asked for in the
// historical course.
TS_RESOURCESTRING(RS_GestionGroupeHistoriqueComposantesAbsentes,
                  u"ajout sur historique possible seulement avec groupe dont composantes déjà "
                  u"présentes");
TS_RESOURCESTRING(RS_GestionGroupeCoursNonHistorique, u"Le cours n'est pas un cours historique");
// The %s receives the name of what blocked the operation, such as "transaction" when the rollback
// did not come back to the starting depth.
TS_RESOURCESTRING(RS_GestionGroupeNonDisponible, u"Opération non disponible : %s");

namespace {

using GG = TypeGenreRessource;

// The two codes of a mark that is no mark (absent, not given).
constexpr uint16_t KNoteSpecialeGestionGroupe1 = 65533;
constexpr uint16_t KNoteSpecialeGestionGroupe2 = 65531;

// All 64 bits set, so the mark placed on a modified group covers every week the mask can hold,
// whatever the date of effect of the removal.
TypeDomaine SemainesToutesGestionGroupe() {
  return TypeDomaine::DepuisValeur(~uint64_t(0));
}

// Keeps the order of first appearance and drops repeats: a course tied to the group by several
// relations is then changed once, not once per relation. The search is linear.
void AjouterUniqueGestionGroupe(std::vector<uint32_t>& AListe, uint32_t AValeur) {
  if (std::find(AListe.begin(), AListe.end(), AValeur) == AListe.end()) AListe.push_back(AValeur);
}

// Replacement, cancelled and study-hall courses.
bool EstSubstitutGestionGroupe(TypeStatutCours AStatut) {
  return AStatut == TypeStatutCours::EnseignementRemplacement ||
         AStatut == TypeStatutCours::EnseignementAnnule ||
         AStatut == TypeStatutCours::EnseignementPermanence;
}

// The pupils' test: an argument missing or a link cause past index 9 (the
// link causes of indexes 0 to 9 keep their bit), a group with two parts of
// the class.
constexpr uint16_t KCauseEleveAutre = 0x1000;
constexpr uint16_t KCauseElevePartiesMultiples = 0x0800;

// Bits 0 to 9 pass unchanged and anything above them is folded into KCauseEleveAutre. For example
// 0x0403 keeps 0x0003 and, since a bit was lost, becomes 0x1003; 0x0003 stays 0x0003 and 0 stays
// 0. KCauseElevePartiesMultiples can therefore not come out of here, so a caller can tell it apart
// from a link cause.
uint16_t CausesEleveDuLien(uint16_t ACausesLien) {
  const uint16_t LGardees = ACausesLien & 0x03FF;
  return LGardees | (ACausesLien != LGardees ? KCauseEleveAutre : 0);
}

// The course refusals journalled: the caller reads only the 0 it returns.
void JournaliserRefusGestionGroupe(uint32_t ACours, const TypeRefusMultiple& ARefus) {
  // Journalling is optional: without a journal the refusal is simply not recorded, and the caller
  // still rolls back and answers 0.
  IPtr<IJournauxEvenements> j;
  if (!JournauxEvenementsDisponibles(j) || !j) return;
  std::string s = "cours " + std::to_string(ACours) + " refus";
  // The whole list is written, unfiltered, so codes equal to CODE_REFUS_OK may stand beside the
  // real refusals. Codes 3 and 7 on course 12 give "cours 12 refus 3 7".
  for (const TypeRefusUnCode& r : ARefus) s += " " + std::to_string(int(r.CodeRefus));
  j->AjouterEvenement(u"Groupes", u"Retrait de composante refusé", 1, U(s),
                      u"TServiceGestionGroupe");
}

}  // namespace

void TServiceGestionGroupe::DeclarerProxies() {
  // The base pointer is copied into a local so that the lambda captures it alone and not the
  // service object.
  TBaseXiSco* B = FBase;
  RecenserProxy(CreerProxyServiceAssociation(IServiceGestionGroupe::IID, [B](IInfoServiceInvocable*
                                                                                 i) {
    // Both methods take a group number and answer one, possibly that of a duplicate, so the
    // argument and the result are declared against the same group table. The literal names must
    // match the parameter names of the interface.
    for (const char16_t* m : {u"AjouterUneComposanteAuGroupe", u"SupprimerUneComposanteDuGroupe"}) {
      DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroGroupe", B->XiGroupe());
      DeclarerSerialisateurNumeroArticle(i, m, u"Result", B->XiGroupe());
    }
    DeclarerSerialisateurNumeroArticle(i, u"AjouterGroupeACoursHistoriqueDeMemesComposantes",
                                       u"ANumeroCours", B->XiCours());
    // Here the result is the course number, unlike the two methods above, hence the course table.
    DeclarerSerialisateurNumeroArticle(i, u"AjouterGroupeACoursHistoriqueDeMemesComposantes",
                                       u"Result", B->XiCours());
    DeclarerSerialisateurNumeroArticle(i, u"AjouterGroupeACoursHistoriqueDeMemesComposantes",
                                       u"ANumeroGroupe", B->XiGroupe());
  }));
  // The tests get a local proxy with no article number serialisers, as they are called in process
  // only.
  RecenserProxy(Nouveau<TProxyServiceLocal>(IServiceIntegriteGestionGroupe::IID));
}

// The transaction scope is all this adds to AjoutComposante: an exception leaves before Valider
// and nothing is kept. The list of linked components it fills is dropped here;
// TesterAjoutComposante is the way to obtain it.
uint32_t TServiceGestionGroupe::AjouterUneComposanteAuGroupe(
    const TypeDateEffet& ADateEffetAjout, const TypeDateEffet& ADateEffetLiens,
    uint32_t ANumeroGroupe, uint32_t ANumeroComposante, const TypeGenreRessource& AGenreComposante,
    bool AAutoriserSuppressionSubstituts, bool AMiseAJourServices) {
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  std::vector<TypeGenreRessourceEtNumero> LLiees;
  TOptionsAjoutComposante o;
  o.AutoriserSuppressionSubstituts = AAutoriserSuppressionSubstituts;
  o.MiseAJourServices = AMiseAJourServices;
  const uint32_t r = AjoutComposante(FBase, ADateEffetAjout, ADateEffetLiens, ANumeroGroupe,
                                     ANumeroComposante, AGenreComposante, o, LLiees);
  LPortee.Valider();
  return r;
}

// In a real removal this is more than a check, since it deletes the marks it is allowed to delete.
// It must therefore run inside the caller's transaction, and before the component's relation is
// cut.
bool TServiceGestionGroupe::VerifierSuppression(const TypeDateEffet& ADateEffet, uint32_t AGroupe,
                                                uint32_t AComposante, TypeGenreRessource AGenre,
                                                TVerificationSuppression& AVerification) {
  TParametresAnnee* an = FBase->ParametresAnnee();
  // A date of effect covering the whole school year leaves no earlier period to preserve, so
  // duplication is considered only for a partial one. On true the marks are neither read nor
  // deleted: they stay with the old group, which keeps the component.
  if (!EstDateEffetSurAnneeEntiere(ADateEffet, an->GetPremiereDate(), an->GetDerniereDate()) &&
      DuplicationNecessaire(FBase, AGroupe, ADateEffet, true, {{AGenre, AComposante}}, {}))
    return true;
  TXiRelationGroupeComposante* tg = FBase->XiRelationGroupeComposante();
  std::vector<uint32_t> LAutresParties;
  // The sister parts of the same class in the group; for a whole class the list stays empty and
  // the exemption further down never applies.
  if (AGenre == GG::PartieDivision) {
    const uint32_t k = FBase->XiPartieDeClasse()->GetNumeroClasse(AComposante);
    for (uint32_t p : tg->ListerPartiesDuGroupeDansClasse(AGroupe, k))
      if (p != AComposante) LAutresParties.push_back(p);
  }
  const bool LLiensPossibles = OptionsNebrix().LiensPossiblesDansCoursEtGroupe;
  TRequetesEleve* q = FBase->RequetesEleve();
  TypeTableauNumeros LEleves;
  // The pupils found in the component at some time in the year. This only narrows the search: each
  // mark is tested again at the date of its assessment, so a pupil who was not in the component
  // that day keeps the mark.
  q->ElevesDeRessource(AGenre, AComposante, an->GetPremiereDate(), an->GetDerniereDate(),
                       TypeModeGAEV::mgTous, LEleves);
  bool LNotes = false;
  for (uint32_t s : FBase->XiService()->ListerServicesDeGroupe(AGroupe))
    for (uint32_t d : FBase->XiDevoir()->DevoirsDuService(s)) {
      const TDateTime LDate = FBase->XiDevoir()->DateDuDevoir(d);
      for (uint32_t n : FBase->XiNoteDEleve()->NotesDuDevoir(d)) {
        const TypeNoteDEleve& x = FBase->XiNoteDEleve()->Article(n);
        if (std::find(LEleves.begin(), LEleves.end(), x.NumeroEleve) == LEleves.end()) continue;
        if (!q->EstEleveDansRessource(x.NumeroEleve, AGenre, AComposante, LDate, LDate,
                                      TypeModeGAEV::mgTous))
          continue;
        // When the option allows linked parts in one group, a pupil may also belong to the group
        // through another part. If so on the day of the assessment, the pupil does not leave the
        // group and the mark stays.
        if (LLiensPossibles &&
            std::any_of(LAutresParties.begin(), LAutresParties.end(), [&](uint32_t p) {
              return q->EstEleveDansRessource(x.NumeroEleve, GG::PartieDivision, p, LDate, LDate,
                                              TypeModeGAEV::mgTous);
            }))
          continue;
        const bool LSpeciale =
            x.Note == KNoteSpecialeGestionGroupe1 || x.Note == KNoteSpecialeGestionGroupe2;
        // In test mode nothing is deleted, and the loop goes on past the first blocking mark so
        // that the caller receives every pupil concerned, each once. The two special codes do not
        // count as marks and are passed over.
        if (AVerification.Test) {
          if (!LSpeciale) {
            AjouterUniqueGestionGroupe(AVerification.ElevesNotes, x.NumeroEleve);
            LNotes = true;
          }
          continue;
        }
        // Special codes are deleted even without forcing; the first ordinary mark raises unless
        // forced. Marks deleted before that exception come back with the caller's rollback.
        if (!LSpeciale && !AVerification.ForcerNotes) throw EErreurGroupeComposanteNotes();
        SupprimerNote(n);
      }
    }
  // Raised only once all the services and assessments have been read, so that ElevesNotes is
  // complete by then.
  if (LNotes) throw EErreurGroupeComposanteNotes();
  return false;
}

void TServiceGestionGroupe::SupprimerNote(uint32_t ANote) {
  try {
    ServiceRequis<IServiceNoteDEleve>(FBase)->Supprimer(ANote, true);
  } catch (const EErreurGroupeComposanteNotes&) {
    // The group's own exception passes through as it is; the next handler turns other failures
    // into the same type, so callers have a single refusal to recognise.
    throw;
  } catch (const Exception&) {
    throw EErreurGroupeComposanteNotes();
  }
}

// Works in two passes: the courses are first sorted by status, then changed. An unsupported status
// thus raises before the first change. On false, some courses may already be changed, and the
// caller must roll back. AGroupeFinal differs from AGroupe only when the group was duplicated.
bool TServiceGestionGroupe::RetirerDesCours(const TypeDateEffet& ADateEffet, uint32_t AGroupe,
                                            uint32_t AGroupeFinal, uint32_t AComposante,
                                            TypeGenreRessource AGenre, bool AVide) {
  TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
  TXiCours* tc = FBase->XiCours();
  std::vector<uint32_t> LNormaux, LFils, LSubstituts, LHistoriques;
  for (uint32_t n : t->ListerRelationsParRessource(AGroupe, GG::Groupe)) {
    const uint32_t c = t->Article(n).NumeroCours;
    const TypeCours* x = tc->TrouverArticle(c);
    // A relation whose course cannot be found is skipped.
    if (!x) continue;
    if (EstSubstitutGestionGroupe(x->StatutCours)) {
      AjouterUniqueGestionGroupe(LSubstituts, c);
      continue;
    }
    if (x->StatutCours == TypeStatutCours::EnseignementHistorique) {
      AjouterUniqueGestionGroupe(LHistoriques, c);
      continue;
    }
    if (x->StatutCours != TypeStatutCours::EnseignementNormal)
      throw EOperationNonApplicable(Charger(RS_GestionGroupeCoursNonNormaux));
    // Child courses are set apart so that they are changed after the other normal courses.
    AjouterUniqueGestionGroupe(x->Parente == TypeParenteCours::CoursFils ? LFils : LNormaux, c);
  }
  if (LNormaux.empty() && LFils.empty() && LSubstituts.empty() && LHistoriques.empty()) return true;
  // Taken after the early return, so a group without courses never reaches it.
  TGardeSemainesVerrouillees LVerrous(FBase);
  IPtr<IServiceRessourceCoursDirect> s = ServiceRequis<IServiceRessourceCoursDirect>(FBase);
  // The union of the weeks of all the group's relations in the course, read when called. It must
  // be taken before the course is changed, since the changes alter these same relations.
  auto Semaines = [&](uint32_t c) {
    TypeDomaine d;
    for (uint32_t n : t->ListerRelationsDuCoursEtRessource(c, GG::Groupe, AGroupe))
      d = d + t->Article(n).DomaineRelation;
    return d;
  };
  // An empty list of answers, or one holding nothing but CODE_REFUS_OK, is a success; a single
  // other code makes the whole change a refusal, which is journalled.
  auto Changer = [&](const TypeDateEffet& ADate, uint32_t c, TypeGenreRessource g,
                     uint32_t AAncienne, std::vector<uint32_t> ANouvelles, const TypeDomaine& W,
                     TypeOptionsModifRessource o) {
    const uint32_t LCours[1] = {c};
    const TypeRefusMultiple r =
        s->ModifierRessources(ADate, LCours, g, {AAncienne}, ANouvelles, W, o);
    const bool LRefus =
        std::any_of(r.begin(), r.end(), [](const auto& x) { return x.CodeRefus != CODE_REFUS_OK; });
    if (LRefus) JournaliserRefusGestionGroupe(c, r);
    return !LRefus;
  };
  std::vector<uint32_t> LTous = LNormaux;
  LTous.insert(LTous.end(), LFils.begin(), LFils.end());
  for (uint32_t c : LTous) {
    const TypeDomaine W = Semaines(c);
    if (W.EstVide()) continue;
    // With a duplicate, swapping the groups is enough, since AGroupeFinal has already lost the
    // component and the old group still has it.
    if (AGroupeFinal != AGroupe) {
      if (!Changer(ADateEffet, c, GG::Groupe, AGroupe, {AGroupeFinal}, W, {})) return false;
      continue;
    }
    // Without a duplicate the component leaves first, at the date of effect. If the group is now
    // empty it goes in a second call, made with an annual date and cSansGererComposantes instead
    // of ADateEffet, there being no component left to manage.
    if (!Changer(ADateEffet, c, AGenre, AComposante, {}, W, {})) return false;
    if (AVide && !Changer(TypeDateEffet::MakeAnnuel(), c, GG::Groupe, AGroupe, {}, W,
                          {cSansGererComposantes}))
      return false;
  }
  for (uint32_t c : LSubstituts)
    RetirerDuSubstitut(ADateEffet, c, Semaines(c), AGroupe, AGroupeFinal, AComposante, AGenre,
                       AVide);
  for (uint32_t c : LHistoriques)
    RetirerDeLHistorique(ADateEffet, c, Semaines(c), AGroupe, AGroupeFinal, AComposante, AGenre,
                         AVide);
  return true;
}

// The caller has already cut the component from AGroupeFinal, and the result depends on it. When
// the group was kept, AGroupe no longer holds the component and the loop below does not touch it;
// when it was duplicated, AGroupe still holds it and leaves the course in that loop, before the
// duplicate comes in.
void TServiceGestionGroupe::RetirerDeLHistorique(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                                 const TypeDomaine& W, uint32_t AGroupe,
                                                 uint32_t AGroupeFinal, uint32_t AComposante,
                                                 TypeGenreRessource AGenre, bool AVide) {
  if (W.EstVide()) return;
  TypeDomaine E;
  FBase->RequetesCours()->DomaineDeDateEffetCours(ACours, ADateEffet, E);
  // WE is the part of the course's weeks within the date of effect. With W on weeks 1 to 10 and E
  // on 6 to 40, WE is 6 to 10 and W - E is 1 to 5. A kept group leaves 1 to 5 in any case, and 6
  // to 10 as well if it is empty; a duplicate enters on 6 to 10 only.
  const TypeDomaine WE = W * E;
  const bool LDuplique = AGroupeFinal != AGroupe;
  // The component goes before the groups and before the duplicate is added, because the addition
  // checks the components present in the course at that moment.
  EnleverDeLHistorique(ACours, AGenre, AComposante, WE);
  TXiRelationGroupeComposante* tg = FBase->XiRelationGroupeComposante();
  TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
  // The groups holding the component go with it.
  for (uint32_t n : t->ListerRelationsDuCoursDeGenre(ACours, GG::Groupe)) {
    const uint32_t g = t->Article(n).NumeroRessource;
    if (tg->EstComposanteDuGroupe(g, AGenre, AComposante))
      EnleverDeLHistorique(ACours, GG::Groupe, g, WE);
  }
  if (LDuplique && !AVide && !WE.EstVide())
    AjouterGroupeAHistorique(ACours, WE, AGroupeFinal);
  else if (!LDuplique && AVide)
    EnleverDeLHistorique(ACours, GG::Groupe, AGroupe, WE);
  if (!LDuplique) EnleverDeLHistorique(ACours, GG::Groupe, AGroupe, W - E);
}

// Each relation is handled separately. For one on weeks 1 to 10, taking out 6 to 10 rewrites it as
// 1 to 5, taking out 1 to 10 deletes it, and taking out 20 to 25 writes nothing.
void TServiceGestionGroupe::EnleverDeLHistorique(uint32_t ACours, TypeGenreRessource AGenre,
                                                 uint32_t ARessource,
                                                 const TypeDomaine& ASemaines) {
  if (ASemaines.EstVide()) return;
  TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
  IPtr<IServiceCorrectionCoursDirect> s = ServiceRequis<IServiceCorrectionCoursDirect>(FBase);
  for (uint32_t n : t->ListerRelationsDuCoursEtRessource(ACours, AGenre, ARessource)) {
    // A copy, so that the new weeks reach the table only through the correction service.
    TypeRelationCoursRessource r = t->Article(n);
    const TypeDomaine LReste = r.DomaineRelation - ASemaines;
    if (LReste == r.DomaineRelation) continue;
    if (LReste.EstVide()) {
      s->DoSupprimerRelationCoursRessource_Corr(n);
      continue;
    }
    r.DomaineRelation = LReste;
    s->DoModifierRelationCoursRessource_Corr(n, r);
  }
}

// Chains up to three changes. Each may answer another course number than the one it was given, so
// the next change over the same weeks starts from the number returned.
void TServiceGestionGroupe::RetirerDuSubstitut(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                               const TypeDomaine& W, uint32_t AGroupe,
                                               uint32_t AGroupeFinal, uint32_t AComposante,
                                               TypeGenreRessource AGenre, bool AVide) {
  if (W.EstVide()) return;
  IPtr<IServiceSubstitut> s = ServiceRequis<IServiceSubstitut>(FBase);
  TXiCours* tc = FBase->XiCours();
  // One change of the substitute over the weeks; the course that holds it.
  auto Changer = [&](uint32_t c, GG g, uint32_t AAncienne, uint32_t ANouvelle,
                     const TypeDomaine& d) {
    // With no weeks or no course there is nothing to change, and the same number is handed back to
    // keep the chain going.
    const TypeCours* x = tc->TrouverArticle(c);
    if (!x || d.EstVide()) return c;
    // A 0 as the old resource means a pure addition, a 0 as the new one a pure removal. The place
    // and duration passed are the course's own, so only the resource changes.
    return s->ModifierRessourceSubstitut(c, g, AAncienne, ANouvelle, 0, d, d, tc->PlaceReelle(*x),
                                         x->Duree, cForcerNon, {});
  };
  TypeDomaine E;
  FBase->RequetesCours()->DomaineDeDateEffetCours(ACours, ADateEffet, E);
  const TypeDomaine WE = W * E;
  const bool LDuplique = AGroupeFinal != AGroupe;
  // The component leaves first, then the group moves over the same weeks WE. The final change
  // starts from ACours and not from c, as it concerns the other weeks, W - E.
  uint32_t c = Changer(ACours, AGenre, AComposante, 0, WE);
  if (LDuplique && !AVide)
    c = Changer(c, GG::Groupe, 0, AGroupeFinal, WE);
  else if (!LDuplique && AVide)
    c = Changer(c, GG::Groupe, AGroupe, 0, WE);
  // Kept, the group leaves the substitute's weeks outside the date of
  // effect.
  if (!LDuplique) Changer(ACours, GG::Groupe, AGroupe, 0, W - E);
}

// Answers the number of the group that lost the component: the one given, or its duplicate when
// history had to be kept, in which case the caller must go on with the new number. 0 means that a
// course refused and everything was undone; the other refusals raise.
uint32_t TServiceGestionGroupe::SupprimerUneComposanteDuGroupe(
    const TypeDateEffet& ADateEffetSuppression, uint32_t ANumeroGroupe, uint32_t ANumeroComposante,
    const TypeGenreRessource& AGenreComposante, bool AConserverGroupeVideDansCours,
    bool AForcerSuppressionNotes, bool AForcerSuppressionEvaluations, bool AForcerSuppressionStages,
    bool AMiseAJourServices) {
  (void)AForcerSuppressionEvaluations;
  (void)AForcerSuppressionStages;
  (void)AMiseAJourServices;
  TCustomXi::VerifierArticleExiste(FBase->XiGroupe(), ANumeroGroupe, false);
  TXiRelationGroupeComposante* tg = FBase->XiRelationGroupeComposante();
  // Only a class or a class part can be a component. This is tested before membership, so a wrong
  // genre gets its own exception rather than that of a missing relation.
  if (AGenreComposante != GG::Classe && AGenreComposante != GG::PartieDivision)
    throw EErreurGroupeComposanteMauvaisGenre();
  if (!tg->EstComposanteDuGroupe(ANumeroGroupe, AGenreComposante, ANumeroComposante))
    throw EExceptionArticleInexistant(FBase->XiRelationGroupeComposante(), ANumeroComposante);
  // The depth is read before the scope opens, to be compared after a rollback.
  const int32_t LNiveau = FBase->XiGroupe()->NiveauTransaction();
  TypeDateEffet LDate = ADateEffetSuppression;
  // Done on a copy, as the argument is const; the check and the course changes below then work
  // with the same date.
  LDate.AvecOubli = false;
  {
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    TVerificationSuppression v;
    v.ForcerNotes = AForcerSuppressionNotes;
    const bool LDupliquer =
        VerifierSuppression(LDate, ANumeroGroupe, ANumeroComposante, AGenreComposante, v);
    // The original keeps its composition and its marks, and the duplicate takes over from the date
    // of effect. From here on LFinal is the group being changed, while ANumeroGroupe remains the
    // one to look for in the courses.
    const uint32_t LFinal = LDupliquer
                                ? DupliquerGroupePourHistorique(FBase, ANumeroGroupe, true, true)
                                : ANumeroGroupe;
    // Looked up in LFinal, since after a duplication the original's relation must stay in place.
    const uint32_t LRelation = tg->ChercherComposante(LFinal, AGenreComposante, ANumeroComposante);
    const uint32_t LRelations[1] = {LRelation};
    ServiceRequis<IServiceRelationGroupeComposante>(FBase)->SupprimerTableau(LRelations,
                                                                             OOT_AnnulerSiErreur);
    IPtr<IServiceGroupe> sg = ServiceRequis<IServiceGroupe>(FBase);
    sg->MettreAJourContratSiNecessaire(LFinal);
    // This service is optional: without it the removal goes on and no group is marked. After a
    // duplication both groups are marked.
    if (IPtr<IServiceModificationRessource> m =
            ServiceRecense<IServiceModificationRessource>(FBase)) {
      m->MarquerModifieeALaDateRessourceDuGenre(GroupeEx, ANumeroGroupe, {gmrKiv, gmrKivActualise},
                                                SemainesToutesGestionGroupe());
      if (LFinal != ANumeroGroupe)
        m->MarquerModifieeALaDateRessourceDuGenre(GroupeEx, LFinal, {gmrKiv, gmrKivActualise},
                                                  SemainesToutesGestionGroupe());
    }
    // Read after the relation is deleted; any earlier, the last component would still be counted
    // and the group would never appear empty.
    const bool LVide = !AConserverGroupeVideDansCours && tg->EstGroupeSansComposante(LFinal);
    if (!RetirerDesCours(LDate, ANumeroGroupe, LFinal, ANumeroComposante, AGenreComposante,
                         LVide)) {
      // Undoes the duplicate, the deleted relation, the deleted marks and the courses already
      // changed before answering 0. If the depth is not back to its starting value, 0 would
      // wrongly announce an untouched base, so an exception is raised instead.
      LPortee.Annuler();
      // The refusal left the base as it was, at its own depth.
      if (FBase->XiGroupe()->NiveauTransaction() != LNiveau)
        throw EOperationNonApplicable(
            Format(Charger(RS_GestionGroupeNonDisponible), {UString(u"transaction")}));
      return 0;
    }
    sg->ActualiserGenreNotation(LFinal);
    LPortee.Valider();
    return LFinal;
  }
}

// Checks the articles and the course's status, then opens the transaction that
// AjouterGroupeAHistorique does not open itself. RetirerDeLHistorique calls that method directly,
// being already inside the removal's transaction.
uint32_t TServiceGestionGroupe::AjouterGroupeACoursHistoriqueDeMemesComposantes(
    uint32_t ANumeroCours, const TypeDomaine& ADomaine, uint32_t ANumeroGroupe) {
  TCustomXi::VerifierArticleExiste(FBase->XiCours(), ANumeroCours, false);
  TCustomXi::VerifierArticleExiste(FBase->XiGroupe(), ANumeroGroupe, false);
  if (FBase->XiCours()->GetStatutCours(ANumeroCours) != TypeStatutCours::EnseignementHistorique)
    throw EOperationNonApplicable(Charger(RS_GestionGroupeCoursNonHistorique));
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  AjouterGroupeAHistorique(ANumeroCours, ADomaine, ANumeroGroupe);
  LPortee.Valider();
  return ANumeroCours;
}

// Every check comes before the single write, so a refusal changes nothing here.
void TServiceGestionGroupe::AjouterGroupeAHistorique(uint32_t ACours, const TypeDomaine& ADomaine,
                                                     uint32_t AGroupe) {
  TXiRelationCoursRessource* t = FBase->XiRelationCoursRessource();
  auto SemainesDans = [&](GG AGenre, uint32_t ARessource) {
    TypeDomaine d;
    for (uint32_t n : t->ListerRelationsDuCoursEtRessource(ACours, AGenre, ARessource))
      d = d + t->Article(n).DomaineRelation;
    return d;
  };
  // The model of the group's relation: a component's, for its alternation.
  uint32_t LModele = 0;
  // Each component must cover the whole of ADomaine by itself. If weeks 1 to 10 are asked for and
  // one component is there on 1 to 8, weeks 9 and 10 remain and the addition raises. A group
  // without components passes and takes the default values.
  for (const TypeGenreRessourceEtNumero& c :
       FBase->XiRelationGroupeComposante()->ListeComposantesDuGroupe(AGroupe)) {
    if (!(ADomaine - SemainesDans(c.Genre, c.Numero)).EstVide())
      throw EOperationNonApplicable(Charger(RS_GestionGroupeHistoriqueComposantesAbsentes));
    if (LModele == 0) LModele = t->ListerRelationsDuCoursEtRessource(ACours, c.Genre, c.Numero)[0];
  }
  // Weeks where the group is already present are left out, so that no second relation overlaps the
  // first: 1 to 10 asked for with the group on 1 to 4 creates 5 to 10. With nothing left, the call
  // ends without writing or raising.
  const TypeDomaine LNouvelles = ADomaine - SemainesDans(GG::Groupe, AGroupe);
  if (LNouvelles.EstVide()) return;
  TypeRelationCoursRessource r;
  t->ValeursParDefaut(r);
  // The model is copied whole, then the fields proper to the component are overwritten: identity,
  // genre, number, group name, weeks and obligatory flag. A field added to the relation would be
  // inherited from the component unless it is reset here.
  if (LModele != 0) r = t->Article(LModele);
  r.Ident = 0;
  r.NumeroCours = ACours;
  r.GenreRessource = GG::Groupe;
  r.NumeroRessource = AGroupe;
  r.NomGroupe.clear();
  r.DomaineRelation = LNouvelles;
  r.RessourceObligatoire = false;
  ServiceRequis<IServiceCorrectionCoursDirect>(FBase)->DoCreerRelationCoursRessource_Corr(r);
}

// Runs the real addition with Test set, in a scope that is never validated, and turns the
// exception into a code. The values are distinct bits, yet one call answers at most one of them:
// the first obstacle met.
uint16_t TServiceGestionGroupe::TesterAjoutComposante(
    const TypeDateEffet& ADateEffetAjout, const TypeDateEffet& ADateEffetLiens,
    std::vector<TypeGenreRessourceEtNumero>& AComposantesRefusees, uint32_t ANumeroGroupe,
    uint32_t ANumeroComposante, const TypeGenreRessource& AGenreComposante) {
  TPorteeTransaction LSimulation(FBase, 1, TypeRepliTransaction::Tables);
  TGardeFairePlace LFairePlace(FBase);
  TOptionsAjoutComposante o;
  o.Test = true;
  try {
    AjoutComposante(FBase, ADateEffetAjout, ADateEffetLiens, ANumeroGroupe, ANumeroComposante,
                    AGenreComposante, o, AComposantesRefusees);
  } catch (const EErreurGroupeComposanteDansGroupe&) {
    return 0x01;
  } catch (const EErreurGroupeComposanteLieeGroupe&) {
    return 0x02;
  } catch (const EErreurGroupeComposanteIncompatibleGAEV&) {
    return 0x04;
  } catch (const EErreurGroupeComposanteCoursNormaux&) {
    return 0x08;
  } catch (const EErreurGroupeComposanteCoursHistorique&) {
    return 0x10;
  } catch (const EErreurGroupeComposanteSubstituts&) {
    return 0x20;
  } catch (const EErreurGroupeComposanteDuplicationGroupe&) {
    return 0x40;
  } catch (const Exception&) {
    // The general handler stays last, since an earlier place would catch the specific refusals and
    // answer 0x80 for them.
    return 0x80;
  }
  return 0;
}

// Answers 0x01 for blocking marks, 0x08 for any other failure and 0 otherwise. The return value of
// VerifierSuppression is not used: a removal that would duplicate the group gives 0 and no pupils,
// its marks being no obstacle.
uint16_t TServiceGestionGroupe::TesterSuppressionComposante(
    const TypeDateEffet& ADateEffet, uint32_t ANumeroGroupe, std::vector<uint32_t>& AElevesNotes,
    std::vector<uint32_t>& AElevesEvaluations, std::vector<uint32_t>& AElevesStages,
    uint32_t ANumeroComposante, const TypeGenreRessource& AGenreComposante) {
  AElevesNotes.clear();
  AElevesEvaluations.clear();
  AElevesStages.clear();
  TPorteeTransaction LSimulation(FBase, 1, TypeRepliTransaction::Tables);
  TVerificationSuppression v;
  v.Test = true;
  uint16_t r = 0;
  try {
    VerifierSuppression(ADateEffet, ANumeroGroupe, ANumeroComposante, AGenreComposante, v);
  } catch (const EErreurGroupeComposanteNotes&) {
    r = 0x01;
  } catch (const Exception&) {
    r = 0x08;
  }
  // Copied after the handlers, because the list matters precisely when the check raised.
  AElevesNotes = v.ElevesNotes;
  return r;
}

uint16_t TServiceGestionGroupe::TesterElevesDansDeuxGroupes(uint32_t ANumeroGroupe1,
                                                            uint32_t ANumeroGroupe2,
                                                            uint32_t ANumeroClasse,
                                                            TDateTime ADateDebut,
                                                            TDateTime ADateFin) {
  TXiGroupe* t = FBase->XiGroupe();
  if (!t->ArticleExiste(ANumeroGroupe1) || !t->ArticleExiste(ANumeroGroupe2) ||
      !FBase->XiClasse()->ArticleExiste(ANumeroClasse))
    return KCauseEleveAutre;
  TXiRelationGroupeComposante* tg = FBase->XiRelationGroupeComposante();
  // With two parts of the class in one group, no single part could stand for it in the link test,
  // so the answer is given before the simulation opens.
  for (uint32_t g : {ANumeroGroupe1, ANumeroGroupe2})
    if (tg->ListerPartiesDuGroupeDansClasse(g, ANumeroClasse).size() > 1)
      return KCauseElevePartiesMultiples;
  // Must be open before the two calls below, which may create a partition, a part and a relation;
  // it is not validated, so they vanish on return.
  TPorteeTransaction LSimulation(FBase, 1, TypeRepliTransaction::Tables);
  const uint32_t p1 = PartiePourTestEleves(ANumeroGroupe1, ANumeroClasse);
  const uint32_t p2 = PartiePourTestEleves(ANumeroGroupe2, ANumeroClasse);
  // Whether pupils may be in both groups comes down to whether the two parts could be linked over
  // the period; the refusal causes are then reduced to the pupils' codes.
  const uint16_t LCauses =
      ServiceRequis<IServiceIntegriteGestionParties>(FBase)->CausesRefusLienSurPeriode(
          p1, p2, ADateDebut, ADateFin);
  return CausesEleveDuLien(LCauses);
}

// Writes to the base when the group has no part of the class, so it must be called inside a scope
// that will be rolled back. An existing part is returned without any writing.
uint32_t TServiceGestionGroupe::PartiePourTestEleves(uint32_t AGroupe, uint32_t AClasse) {
  const std::vector<uint32_t> LParties =
      FBase->XiRelationGroupeComposante()->ListerPartiesDuGroupeDansClasse(AGroupe, AClasse);
  if (!LParties.empty()) return LParties.front();
  uint32_t LPartition = 0, LPartie = 0, LRelation = 0;
  ServiceRequis<IServicePartition>(FBase)->Creer(u"_PartitionBidonPourTestSuperposition", AClasse,
                                                 GAMalveroGAEV, true, LPartition);
  ServiceRequis<IServicePartieDeClasse>(FBase)->CreerParGenerationAuto(
      u"_PartieBidonPourTestAjoutEleve", AClasse, LPartition, GAPMalveroNonGAEV, 0, LPartie);
  // Attaches the temporary part to the group, so that the link analysis sees it as one of its
  // components.
  ServiceRequis<IServiceRelationGroupeComposante>(FBase)->Creer(AGroupe, GG::PartieDivision,
                                                                LPartie, LRelation);
  return LPartie;
}

TS_INSCRIRE_SERVICE(TServiceGestionGroupe);

}  // namespace tessaron
