// The verifier of the forecast courses: a course carries either one service
// or one alignment, its level is that of its classes, and its compositions
// are at most 16, of whole places, none empty.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/forecast/ServiceSco_AlignementPrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_CoursPrevisionnel.h"
#include "school/model/forecast/TableSco_ClassePrev.h"
#include "school/model/forecast/TableSco_CoursPrevisionnel.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/queries/forecast/RequetesPrevisionnels.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/OutilsVerificateursEDT.h"
#include "school/verification/VerificationArticleSco.h"
#include "valeurs/UtilitaireSco_Duree.h"

namespace tessaron {

// Tests forecast course records one at a time and repairs or deletes those that break a rule. In
// each check class, Tester reads the record and leaves AErreur null when nothing is wrong; the
// correction then edits the record, deletes it, or repairs it first and deletes it on a later
// attempt. Two checks keep in a member what Tester found (the duplicate courses, the expected
// level), so their correction must run on the same object, after its test. The declaration at the
// end ties the checks and the reference fields to the table.
TS_RESOURCESTRING(RS_CPServiceEtAlignement,
                  u"NumeroAlignementPrev * NumeroServicePrev incorrect pour le CoursPrevisionnel "
                  u"numéro ");
TS_RESOURCESTRING(RS_CPNiServiceNiAlignement,
                  u"NumeroAlignementPrev + NumeroServicePrev incorrect pour le CoursPrevisionnel "
                  u"numéro ");
TS_RESOURCESTRING(RS_CPAlignementVide,
                  u"NumeroAlignementPrev incorrect pour le CoursPrevisionnel numéro ");
TS_RESOURCESTRING(RS_CPServicePere,
                  u"CoursPrevisionnel sur service prévisionnel père CoursPrevisionnel numéro ");
TS_RESOURCESTRING(RS_CPDoublon, u"Doublon service prévisionnel pour le CoursPrevisionnel numéro ");
TS_RESOURCESTRING(RS_CPCorrectionDoublon,
                  u"Suppression cours en doublons pour le CoursPrevisionnel numéro ");
TS_RESOURCESTRING(RS_CPDureeCours, u"DureeCours incorrect pour le CoursPrevisionnel numéro ");
TS_RESOURCESTRING(RS_CPDureeTotale, u"Duree total = 0 pour le CoursPrevisionnel numéro ");
TS_RESOURCESTRING(RS_CPNiveau, u"Niveau incohérent pour le CoursPrevisionnel numéro ");
// Two halves placed around the number, so the blanks at their inner ends matter: course 12 reads
// "Le cours prévisionnel numéro 12 a plusieurs cours prévisionnels".
TS_RESOURCESTRING(RS_CPPlusieursCours, u"Le cours prévisionnel numéro ");
TS_RESOURCESTRING(RS_CPPlusieursCoursFin, u" a plusieurs cours prévisionnels");
TS_RESOURCESTRING(RS_CPSansComposition, u"le CoursPrevisionnel n'a pas de composition numéro ");
TS_RESOURCESTRING(RS_CPTropDeCompositions,
                  u"le CoursPrevisionnel a trop de compositions différentes numéro ");
TS_RESOURCESTRING(RS_CPCompositionVide,
                  u"le CoursPrevisionnel a une composition incohérente (NombreCours = 0)! numéro ");
TS_RESOURCESTRING(RS_CPSansService, u"le CoursPrevisionnel n'a pas de services numéro ");
TS_RESOURCESTRING(RS_CPCorrectionCompositions,
                  u"Correction compositions pour le CoursPrevisionnel numéro ");
TS_RESOURCESTRING(RS_CPSuppression, u"Suppression du CoursPrevisionnel numéro ");

namespace verif_cours_prev {

// Shared by the test and the repair, so that the repair does not build a list the test would find
// too long: 16 compositions pass, 17 are reported.
constexpr int32_t KMaxCompositions = 16;
// Rounded down to whole places, at least one.
constexpr uint32_t KArrondiPlaces = ODA_ArrondiInferieur | ODA_AuMoinsUn;

// The number is appended with no separator, so a text given here has to end with a blank: "...
// numéro " and 12 give "... numéro 12".
UString AvecNumero(const TChaineRessource& ATexte, uint32_t ANumero) {
  return Charger(ATexte) + NumeroTexte(ANumero);
}

IPtr<IServiceCoursPrevisionnel> ServiceCours(TBaseXi* ABase) {
  return ServiceRequis<IServiceCoursPrevisionnel>(ABase);
}

// A forecast course is deleted through its service, which takes its
// teachers with it.
UString SupprimerCours(TBaseXi* ABase, uint32_t ANumero) {
  // The message is built from the number alone, so nothing has to be read from the record once it
  // is gone.
  ServiceCours(ABase)->Supprimer(ANumero);
  return AvecNumero(RS_CPSuppression, ANumero);
}

// Base of the checks that end in a deletion: a derived class adds its Tester and inherits the
// rest. SupprimerArticle returns the text to report, not a success flag.
class TVerificationCoursPrevSuppression : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificationCoursPrevSuppression, TVerificationArticleScoCorrectionSuppression)
  UString SupprimerArticle(uint32_t ANumeroArticle) override {
    return SupprimerCours(FBaseXi, ANumeroArticle);
  }

 protected:
  TXiCoursPrevisionnel* Table() const { return FBaseSco->XiCoursPrevisionnel(); }
};

// Base of the checks that mend the record in place. A derived class changes fields in
// CorrigerArticle, which gets the record as a void pointer and casts it to TypeCoursPrevisionnel,
// so these classes must stay tied to the forecast course table.
class TVerificationCoursPrevModification : public TVerificationArticleScoCorrectionModification {
 public:
  TS_CLASSE(TVerificationCoursPrevModification, TVerificationArticleScoCorrectionModification)
  UString SupprimerArticle(uint32_t ANumeroArticle) override {
    return SupprimerCours(FBaseXi, ANumeroArticle);
  }

 protected:
  TXiCoursPrevisionnel* Table() const { return FBaseSco->XiCoursPrevisionnel(); }
};

// Both a service and an alignment (both numbers not 0; their 32-bit
// product wraps, 65536 x 65536 being 0): the course keeps the one it is
// meant for, unless that course exists already.
class TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel
    : public TVerificationCoursPrevModification {
 public:
  TS_CLASSE(TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel,
            TVerificationCoursPrevModification)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeCoursPrevisionnel c;
    // A failed Lire ends the test with no error, before a field of c is looked at; the tests below
    // follow the same pattern.
    if (!Table()->Lire(ANumeroArticle, c) || c.NumeroServicePrev == 0 ||
        c.NumeroAlignementPrev == 0)
      return;
    AErreur = GenerationErreurStandard(AvecNumero(RS_CPServiceEtAlignement, ANumeroArticle),
                                       ANumeroArticle);
  }
  // Fewer than two services in the service's own alignment means that the course belongs to the
  // service, two or more that it belongs to the alignment. With service 12 in an alignment of
  // three services, the service number is cleared; with 12 alone in it, the alignment number is.
  // When the course to be kept exists already, neither branch writes and both numbers stay set.
  void CorrigerArticle(void* AArticle) override {
    TypeCoursPrevisionnel& c = *static_cast<TypeCoursPrevisionnel*>(AArticle);
    TXiServicePrevisionnel* s = FBaseSco->XiServicePrevisionnel();
    const uint32_t a = s->GetNumeroAlignement(c.NumeroServicePrev);
    // An alignment number of 0 means that the service has none; the count is then taken as 0,
    // which leads to the service branch.
    const int32_t LServices = a != 0 ? s->NombreParAlignement(a) : 0;
    if (LServices < 2) {
      // The pair looked up is the one the record would have after the change, here (service, 0).
      // Without this lookup, clearing the number could leave two courses with the same pair.
      if (Table()->ChercherParServiceEtAlignement(c.NumeroServicePrev, 0) == 0)
        c.NumeroAlignementPrev = 0;
    } else if (Table()->ChercherParServiceEtAlignement(0, c.NumeroAlignementPrev) == 0) {
      c.NumeroServicePrev = 0;
    }
  }
};

// Neither a service nor an alignment (both 0; their 32-bit sum wraps,
// 0xFFFFFFFF + 1 being 0).
class TVerificateurAlignementEtServicePrevisionnels2DeCoursPrevisionnel
    : public TVerificationCoursPrevSuppression {
 public:
  TS_CLASSE(TVerificateurAlignementEtServicePrevisionnels2DeCoursPrevisionnel,
            TVerificationCoursPrevSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeCoursPrevisionnel c;
    // With neither number there is no service to take durations from and no alignment to take a
    // level from, so no repair is tried and the inherited correction deletes the course.
    if (!Table()->Lire(ANumeroArticle, c) || c.NumeroServicePrev != 0 ||
        c.NumeroAlignementPrev != 0)
      return;
    AErreur = GenerationErreurStandard(AvecNumero(RS_CPNiServiceNiAlignement, ANumeroArticle),
                                       ANumeroArticle);
  }
};

// An alignment without service: the alignment, then the course, deleted.
class TVerificateurAlignementPrevisionnel2DeCoursPrevisionnel
    : public TVerificationCoursPrevSuppression {
 public:
  TS_CLASSE(TVerificateurAlignementPrevisionnel2DeCoursPrevisionnel,
            TVerificationCoursPrevSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeCoursPrevisionnel c;
    // The alignment record itself is not read here: a number that points to no alignment is
    // reported too, as long as no service carries it.
    if (!Table()->Lire(ANumeroArticle, c) || c.NumeroAlignementPrev == 0 ||
        FBaseSco->XiServicePrevisionnel()->NombreParAlignement(c.NumeroAlignementPrev) != 0)
      return;
    AErreur =
        GenerationErreurStandard(AvecNumero(RS_CPAlignementVide, ANumeroArticle), ANumeroArticle);
  }
  // The alignment number has to be read from the course first, since it cannot be read once the
  // course is gone. An alignment that does not exist is skipped, and the course is then the one
  // thing left to delete.
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    TypeCoursPrevisionnel c;
    Table()->LireExistant(ANumeroArticle, c);
    if (FBaseSco->XiAlignementPrevisionnel()->ArticleExiste(c.NumeroAlignementPrev))
      ServiceRequis<IServiceAlignementPrevisionnel>(FBaseXi)->Supprimer(c.NumeroAlignementPrev);
    // The alignment may have taken its course with it.
    if (Table()->ArticleExiste(ANumeroArticle)) {
      TVerificationCoursPrevSuppression::Corriger(ANumeroArticle, AOptions, AErreur);
      return;
    }
    // The course went with its alignment, so there is no record left to delete or test: no error
    // is returned and the interruption flag is set.
    AErreur.reset();
    AOptions.SetInterrompu(true);
  }
};

// The service of a course is not a father.
class TVerificateurServicePrevisionnel2DeCoursPrevisionnel
    : public TVerificationCoursPrevSuppression {
 public:
  TS_CLASSE(TVerificateurServicePrevisionnel2DeCoursPrevisionnel, TVerificationCoursPrevSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeCoursPrevisionnel c;
    TypeServicePrevisionnel s;
    // A service that cannot be read is passed over here, not taken for a father; NumeroServicePrev
    // is also among the references declared at the end.
    if (!Table()->Lire(ANumeroArticle, c) || c.NumeroServicePrev == 0 ||
        !FBaseSco->XiServicePrevisionnel()->Lire(c.NumeroServicePrev, s) || !s.EstPere)
      return;
    AErreur =
        GenerationErreurStandard(AvecNumero(RS_CPServicePere, ANumeroArticle), ANumeroArticle);
  }
};

// The first attempt repairs and tests again; a later one deletes the
// course.
class TVerificationCoursPrevDeuxTemps : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificationCoursPrevDeuxTemps, TVerificationArticleSco)
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // The first attempt must come with a count of exactly 1; another value, 0 included, goes
    // straight to the deletion. Continuer is set before Reparer is called, so it holds even when
    // the repair gives up early.
    if (AOptions.NbCorrections == 1) {
      AOptions.Continuer = true;
      Reparer(ANumeroArticle, AErreur);
      return;
    }
    // Reached when the repair left the error in place. The record does not outlive this step,
    // hence the interruption flag, and the deletion text becomes the error reported.
    AOptions.SetInterrompu(true);
    AErreur = Nouveau<TErreur>(SupprimerCours(FBaseXi, ANumeroArticle));
  }

 protected:
  TXiCoursPrevisionnel* Table() const { return FBaseSco->XiCoursPrevisionnel(); }
  // Reports in AErreur what was done. A repair that cannot be made reports as well and leaves the
  // record as it was, which sends the course to deletion at the next attempt.
  virtual void Reparer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) = 0;
};

// An alignment's course: none of its services has a course of its own.
class TVerificateurDoublonServicePrevisionnelDeCoursPrevisionnel
    : public TVerificationCoursPrevDeuxTemps {
 public:
  TS_CLASSE(TVerificateurDoublonServicePrevisionnelDeCoursPrevisionnel,
            TVerificationCoursPrevDeuxTemps)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Emptied before the first return, so that a list left by an earlier course is not deleted on
    // behalf of this one.
    FListeCoursDoublon.clear();
    TypeCoursPrevisionnel c;
    if (!Table()->Lire(ANumeroArticle, c) || c.NumeroAlignementPrev == 0) return;
    // Searches the pair (service, 0) for each service of the alignment. If alignment 5 holds
    // services 12, 13 and 14, and course 40 is on 13 alone, the list becomes {40} and the error is
    // reported on the alignment's course.
    for (uint32_t s :
         FBaseSco->XiServicePrevisionnel()->ListerParAlignement(c.NumeroAlignementPrev))
      if (const uint32_t d = Table()->ChercherParServiceEtAlignement(s, 0); d != 0)
        FListeCoursDoublon.push_back(d);
    if (FListeCoursDoublon.empty()) return;
    AErreur = GenerationErreurStandard(AvecNumero(RS_CPDoublon, ANumeroArticle), ANumeroArticle);
  }

 protected:
  // Deletes the courses of the single services and keeps the alignment's course under test. The
  // list is the one left by the last Tester on this object. If one of these courses remains, the
  // next test finds it again and the alignment's course is then deleted.
  void Reparer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override {
    ServiceCours(FBaseXi)->SupprimerTableau(FListeCoursDoublon, OOT_ContinuerSiErreur);
    AErreur = Nouveau<TErreur>(AvecNumero(RS_CPCorrectionDoublon, ANumeroArticle));
  }

 private:
  std::vector<uint32_t> FListeCoursDoublon;
};

// The grid's place: its sequence over its places per sequence; zero
// without sequence.
TypeDuree DureePlace(TBaseXiSco* ABase) {
  // A one-hour sequence cut into 4 places gives 15 minutes. The zero case avoids the division and
  // tells the durations test that it has nothing to measure with.
  const uint32_t n = ABase->ParametresGrille()->GetPlacesParSequence();
  return n != 0 ? ABase->ParametresGrille()->GetDureeSequence() / double(n) : TypeDuree();
}

// ADuree as a whole number of places of length AP: the nearest, at least
// one (the duration tool's rounding, also without the tool).
TypeDuree ArrondiAuxPlaces(TypeDuree ADuree, TypeDuree AP) {
  TypeDuree r;
  if (IPtr<IOutilDuree> LOutil = GetOutilDuree()) {
    LOutil->ArrondirAuMultiple(ADuree, AP, r, KArrondiPlaces);
    return r;
  }
  // AP must be above zero, since it divides here. A duration of 5 minutes on places of 15 gives
  // 0.33, which nearbyint turns into 0 and max lifts to 1, so the result is 15 minutes.
  const double q = std::max(1.0, std::nearbyint(ADuree / AP));
  return AP * q;
}

// Every composition lasts a whole number of places.
class TVerificateurDureesCoursPrevisionnel : public TVerificationCoursPrevModification {
 public:
  TS_CLASSE(TVerificateurDureesCoursPrevisionnel, TVerificationCoursPrevModification)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeCoursPrevisionnel c;
    const TypeDuree p = DureePlace(FBaseSco);
    // Without a positive place the test passes, and the division by p below is not reached.
    if (!Table()->Lire(ANumeroArticle, c) || !(TypeDuree() < p)) return;
    for (int32_t i = 0; i < c.ListeCompositions.Count(); ++i) {
      const TypeCompositionCoursPrev& x = c.ListeCompositions[i];
      // An empty composition is left to TVerificateurCompositionCoursPrevisionnel, which reports
      // it with a text of its own.
      if (x.NombreCours == 0) continue;
      // Compares the duration with the whole places it contains: 40 minutes on places of 15 give
      // 2.67, so 2 places or 30 minutes, and 40 is reported. The 1e-9 serves quotients that
      // floating-point division leaves just below a whole number: 2.9999999999 counts as 3 and not
      // 2.
      if (x.DureeCours == p * std::floor(x.DureeCours / p + 1e-9)) continue;
      AErreur =
          GenerationErreurStandard(AvecNumero(RS_CPDureeCours, ANumeroArticle), ANumeroArticle);
      return;
    }
  }
  void CorrigerArticle(void* AArticle) override {
    TypeCoursPrevisionnel& c = *static_cast<TypeCoursPrevisionnel*>(AArticle);
    // Read again, not kept from the test. It is positive as long as the correction follows a
    // reported error, since Tester reports nothing for a zero place.
    const TypeDuree p = DureePlace(FBaseSco);
    // This has to be a copy: the next line empties the list it is taken from.
    const TypeListeCompositionCoursPrev LAnciennes = c.ListeCompositions;
    c.ListeCompositions = TypeListeCompositionCoursPrev();
    for (int32_t i = 0; i < LAnciennes.Count(); ++i) {
      TypeCompositionCoursPrev x = LAnciennes[i];
      x.DureeCours = ArrondiAuxPlaces(x.DureeCours, p);
      TXiCoursPrevisionnel::AjouterComposition(x, c);
    }
  }
};

// The total comes from the forecast queries, not from a sum made here. A course that takes no time
// is deleted, with no attempt to give it a duration.
class TVerificateurDureeTotalCoursPrevisionnel : public TVerificationCoursPrevSuppression {
 public:
  TS_CLASSE(TVerificateurDureeTotalCoursPrevisionnel, TVerificationCoursPrevSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Existence is tested first, so that a number with no record is not put to the query and taken
    // for a course of zero length.
    if (!Table()->ArticleExiste(ANumeroArticle) ||
        !(FBaseSco->RequetesPrevisionnels()->GetDureeCoursPrevisionnel(ANumeroArticle, false) ==
          TypeDuree()))
      return;
    AErreur =
        GenerationErreurStandard(AvecNumero(RS_CPDureeTotale, ANumeroArticle), ANumeroArticle);
  }
};

// The course's level is its service's class's, or the one the classes of
// its alignment's services share.
class TVerificateurCoherenceNiveauDeCoursPrevisionnel : public TVerificationCoursPrevModification {
 public:
  TS_CLASSE(TVerificateurCoherenceNiveauDeCoursPrevisionnel, TVerificationCoursPrevModification)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeCoursPrevisionnel c;
    if (!Table()->Lire(ANumeroArticle, c)) return;
    TypeServicePrevisionnel s;
    // The service comes first; the alignment is consulted when no service can be read, as for an
    // alignment's course, whose service number is 0. If the service is read but its class is not,
    // the expected level is 0 and a course with another level is reported.
    if (FBaseSco->XiServicePrevisionnel()->Lire(c.NumeroServicePrev, s)) {
      TypeClassePrev k;
      FNumeroNiveau = FBaseSco->XiClassePrev()->Lire(s.NumeroClassePrev, k) ? k.NumeroNiveau : 0;
    } else {
      // Held in 64 bits because levels are unsigned 32-bit numbers: a negative answer cannot be
      // confused with a level, and the narrowing below is reached for zero or more only.
      const int64_t n = FBaseSco->RequetesPrevisionnels()->GetNiveauCommun(c.NumeroAlignementPrev);
      // No class of the alignment could be read: nothing to compare with.
      if (n < 0) return;
      FNumeroNiveau = uint32_t(n);
    }
    if (c.NumeroNiveau == FNumeroNiveau) return;
    AErreur = GenerationErreurStandard(AvecNumero(RS_CPNiveau, ANumeroArticle), ANumeroArticle);
  }
  // Writes the level found by Tester without working it out again, so it must follow the test of
  // this very course; after the test of another, the member would hold that one's level.
  void CorrigerArticle(void* AArticle) override {
    static_cast<TypeCoursPrevisionnel*>(AArticle)->NumeroNiveau = FNumeroNiveau;
  }

 private:
  uint32_t FNumeroNiveau = 0;
};

// One forecast course per service: the first met of two is deleted.
class TVerificateurCoursPrevisionnelPourServicePrevisionnel
    : public TVerificationCoursPrevSuppression {
 public:
  TS_CLASSE(TVerificateurCoursPrevisionnelPourServicePrevisionnel,
            TVerificationCoursPrevSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeCoursPrevisionnel c;
    // The list includes the course under test, so 2 is the first count that reveals another. With
    // courses 40 and 41 on service 12, course 40 is reported and deleted; 41 is then alone and
    // passes.
    if (!Table()->Lire(ANumeroArticle, c) || c.NumeroServicePrev == 0 ||
        Table()->ListerParService(c.NumeroServicePrev).size() < 2)
      return;
    AErreur = GenerationErreurStandard(Charger(RS_CPPlusieursCours) + NumeroTexte(ANumeroArticle) +
                                           Charger(RS_CPPlusieursCoursFin),
                                       ANumeroArticle);
  }
};

// Adds AComposition to the course while it holds fewer than 16.
void AjouterSousLimite(const TypeCompositionCoursPrev& AComposition,
                       TypeCoursPrevisionnel& ACours) {
  // The count is read before the addition: a full list stays as it is, and what does not fit is
  // dropped without a report.
  if (ACours.ListeCompositions.Count() < KMaxCompositions)
    TXiCoursPrevisionnel::AjouterComposition(AComposition, ACours);
}

// 1 to 16 compositions, none of no course.
class TVerificateurCompositionCoursPrevisionnel : public TVerificationCoursPrevDeuxTemps {
 public:
  TS_CLASSE(TVerificateurCompositionCoursPrevisionnel, TVerificationCoursPrevDeuxTemps)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeCoursPrevisionnel c;
    if (!Table()->Lire(ANumeroArticle, c)) return;
    const TypeListeCompositionCoursPrev& l = c.ListeCompositions;
    // One text at most is reported, in this order: no composition, too many, an empty one. A list
    // of 17 with an empty entry is therefore reported as too long. The pointer stays null for a
    // course that passes.
    const TChaineRessource* LTexte = nullptr;
    if (l.Count() == 0) {
      LTexte = &RS_CPSansComposition;
    } else if (l.Count() > KMaxCompositions) {
      LTexte = &RS_CPTropDeCompositions;
    } else {
      for (int32_t i = 0; i < l.Count() && !LTexte; ++i)
        if (l[i].NombreCours == 0) LTexte = &RS_CPCompositionVide;
    }
    if (LTexte)
      AErreur = GenerationErreurStandard(AvecNumero(*LTexte, ANumeroArticle), ANumeroArticle);
  }

 protected:
  // Existing compositions are added again in their order up to the limit: of 20 that take one
  // entry each, the last 4 are lost. With none, defaults are built from the service's durations.
  // The result is judged by the next test, not here.
  void Reparer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override {
    TypeCoursPrevisionnel c;
    Table()->LireExistant(ANumeroArticle, c);
    const TypeListeCompositionCoursPrev LAnciennes = c.ListeCompositions;
    c.ListeCompositions = TypeListeCompositionCoursPrev();
    if (LAnciennes.Count() > 0) {
      for (int32_t i = 0; i < LAnciennes.Count(); ++i) AjouterSousLimite(LAnciennes[i], c);
    } else {
      TypeServicePrevisionnel s;
      if (!FBaseSco->XiServicePrevisionnel()->Lire(c.NumeroServicePrev, s)) {
        // Tested again, then deleted.
        AErreur = Nouveau<TErreur>(AvecNumero(RS_CPSansService, ANumeroArticle));
        return;
      }
      TRequetesPrevisionnels* q = FBaseSco->RequetesPrevisionnels();
      // The three durations are served in this order and share the single limit of 16, so entries
      // for DureeClasse are the first to be left out. The flag is true for DureeDedoublee alone.
      for (const auto& [d, LDedoublement] :
           {std::pair{s.DureeDedoublee, true}, {s.DureeReduite, false}, {s.DureeClasse, false}})
        for (const TypeCompositionCoursPrev& x : q->CompositionParDefaut(d, LDedoublement))
          AjouterSousLimite(x, c);
    }
    // Written through the course service and not straight into the table, as the deletions are.
    ServiceCours(FBaseXi)->ModifierSurModele(ANumeroArticle, c);
    AErreur = Nouveau<TErreur>(AvecNumero(RS_CPCorrectionCompositions, ANumeroArticle));
  }
};

// Built at the first call and kept for the life of the program, so the reference returned stays
// valid. A check class has no effect through this declaration until its factory is in the list.
const TDeclarationVerificateur& VerificateurCoursPrevisionnel() {
  static const TDeclarationVerificateur d{
      u"TVerificateurCoursPrevisionnel",
      u"TXiCoursPrevisionnel",
      {Modification(u"NumeroNiveau"), Suppression(u"NumeroServicePrev"),
       Suppression(u"NumeroAlignementPrev")},
      {&FabriquerVerification<TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel>,
       &FabriquerVerification<TVerificateurAlignementEtServicePrevisionnels2DeCoursPrevisionnel>,
       &FabriquerVerification<TVerificateurAlignementPrevisionnel2DeCoursPrevisionnel>,
       &FabriquerVerification<TVerificateurServicePrevisionnel2DeCoursPrevisionnel>,
       &FabriquerVerification<TVerificateurDoublonServicePrevisionnelDeCoursPrevisionnel>,
       &FabriquerVerification<TVerificateurDureesCoursPrevisionnel>,
       &FabriquerVerification<TVerificateurDureeTotalCoursPrevisionnel>,
       &FabriquerVerification<TVerificateurCoherenceNiveauDeCoursPrevisionnel>,
       &FabriquerVerification<TVerificateurCoursPrevisionnelPourServicePrevisionnel>,
       &FabriquerVerification<TVerificateurCompositionCoursPrevisionnel>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurCoursPrevisionnel);

}  // namespace verif_cours_prev

}  // namespace tessaron
