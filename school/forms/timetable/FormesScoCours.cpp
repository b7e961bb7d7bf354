// The stored forms of the courses (with their after-read and after-change
// hooks and the two converters of older bases), the subject constraints of
// classes and the availabilities.
#include "school/forms/timetable/FormesScoCours.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "database/CustomNetDonnee.h"
#include "database/DictionnaireConvertisseurs.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ConvertisseurBaseScoPostLecture.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/structure/FormesScoClassesCoursOutils.h"
#include "school/interfaces/forecast/ServiceSco_ClassePrev.h"
#include "school/interfaces/forecast/ServiceSco_CoursPrevisionnel.h"
#include "school/interfaces/people/ServiceSco_RelationClassePP.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_Contrat.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_CorrectionCoursDirect.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_Site.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_ContrainteMatiereClasse.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_Disponibilite.h"
#include "school/model/timetable/TableSco_LibelleCours.h"
#include "school/model/timetable/TableSco_RelationCours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/structure/RequetesAlternance.h"

namespace tessaron {

namespace formes_classes {

// --- The plain forms.

class TNetContrainteMatiereClasse
    : public TNetXiScoType<TypeContrainteMatiereClasse, TypeNetContrainteMatiereClasse> {
 public:
  // This form adds nothing but its references. Its fields are copied by the generic form in both
  // directions, so a new plain field needs only its place in the stored record.
  TS_CLASSE(TNetContrainteMatiereClasse, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    // Not marked as required, so a constraint that names no class is accepted on reading.
    r.push_back({.ChampIdent = u"IdentClasse",
                 .ChampNumero = u"NumeroClasse",
                 .Cible = &TXiClasse::ClasseStatique()});
    // Each subject is required on its own, and each has its own entry although the target table is
    // the same: an entry ties one identifier field to one number field.
    r.push_back({.ChampIdent = u"IdentMatiere1",
                 .ChampNumero = u"NumeroMatiere1",
                 .Cible = &TXiMatiere::ClasseStatique(),
                 .Obligatoire = true});
    r.push_back({.ChampIdent = u"IdentMatiere2",
                 .ChampNumero = u"NumeroMatiere2",
                 .Cible = &TXiMatiere::ClasseStatique(),
                 .Obligatoire = true});
  }
};

}  // namespace formes_classes

// Shared by reading and writing of availabilities when the kind of article is unknown.
TS_RESOURCESTRING(RS_ArticleDispoInexistant, u"ArticleDispo référencé inexistant");
// Title given to each error of the conversion for bases below 24, so that its refusals are
// reported under one heading.
TS_RESOURCESTRING(RS_ConversionStatutEtDomaineCours,
                  u"Conversion des statuts et domaines des cours");
// The first placeholder takes the number of the course and the second the message of the refusal.
// The two texts that follow expect the same arguments in the same order, since one lambda fills
// them all.
TS_RESOURCESTRING(RS_ConversionCoursRefuse, u"Cours No %d : %s");
TS_RESOURCESTRING(RS_ConversionRelationCoursRessourceRefusee,
                  u"Relation cours-ressource No %d : %s");
TS_RESOURCESTRING(RS_ConversionAnnulationRefusee, u"Annulation No %d : %s");

// Of the seven references, IdentMatiere, IdentPonderation, IdentAlternance and IdentModalite are
// required, while IdentLibelle, IdentSite and IdentCalendrier may be missing. Each name is looked
// up in the stored and the memory record, so renaming a field there has to be followed here.
void ReferencesStockeesCours(std::vector<TReferenceStockee>& r) {
  r.push_back({.ChampIdent = u"IdentLibelle",
               .ChampNumero = u"NumeroLibelle",
               .Cible = &TXiLibelleCours::ClasseStatique()});
  r.push_back({.ChampIdent = u"IdentMatiere",
               .ChampNumero = u"NumeroMatiere",
               .Cible = &TXiMatiere::ClasseStatique(),
               .Obligatoire = true});
  r.push_back({.ChampIdent = u"IdentSite",
               .ChampNumero = u"NumeroSite",
               .Cible = &TXiSite::ClasseStatique()});
  r.push_back({.ChampIdent = u"IdentPonderation",
               .ChampNumero = u"NumeroPonderation",
               .Cible = &TXiPonderation::ClasseStatique(),
               .Obligatoire = true});
  r.push_back({.ChampIdent = u"IdentAlternance",
               .ChampNumero = u"NumeroAlternance",
               .Cible = &TXiAlternance::ClasseStatique(),
               .Obligatoire = true});
  r.push_back({.ChampIdent = u"IdentModalite",
               .ChampNumero = u"NumeroModalite",
               .Cible = &TXiModalite::ClasseStatique(),
               .Obligatoire = true});
  r.push_back({.ChampIdent = u"IdentCalendrier",
               .ChampNumero = u"NumeroCalendrier",
               .Cible = &TXiCalendrier::ClasseStatique()});
}

namespace formes_cours {

// A course read into ATable, which a file's read loads and which has no
// free number, is created with the next number: a course that is not a son
// then takes it as its father here rather than by a change right after its
// creation (ApresLectureCours changes only what this did not foresee).
template <class TNet>
void LireCours(const TNet& s, TypeCours& m, const TXiClientServeur_* ATable, int32_t AMode) {
  // Copied by hand because the two records spell the name differently.
  m.IdentKiV = s.IdentKIV;
  // 0 means that the father is not settled yet. ApresModificationTable tests for this value, so a
  // number left over in the record would stop it from looking for the father.
  m.NumeroCoursPere = 0;
  // The prediction holds only if the course gets the next number: with 41 articles and no free
  // number, it will be 42. A free number could be reused instead, so the father then stays 0 and
  // is set after creation. Sons are left out because their father is another course.
  if (AMode == 0 && ATable && ATable->EnChargement() && ATable->NbNumerosLibres() == 0 &&
      m.Parente != TypeParenteCours::CoursFils)
    m.NumeroCoursPere = static_cast<uint32_t>(ATable->NbArticles()) + 1;
}

// A simple or father course is its own father; a son takes its father from
// the course relations when they hold one. The highest course identifier is
// raised to the course's.
void ApresLectureCours(TBaseXiSco* ABase, uint32_t ANumero, TypeCours* c) {
  // Without a base, a course table or a record there is nothing to settle, and the hook returns
  // without an error.
  TXiCours* LCours = ABase ? ABase->XiCours() : nullptr;
  if (!LCours || !c) return;
  bool LChange = false;
  if (c->Parente != TypeParenteCours::CoursFils) {
    // Compares before assigning. When the prediction of 42 was right, nothing has changed and the
    // record is not written a second time. When the father was left at 0, it has, and the record
    // is written below.
    LChange = c->NumeroCoursPere != ANumero;
    c->NumeroCoursPere = ANumero;
  } else if (TXiRelationCours* LRelations = ABase->XiRelationCours()) {
    // An answer equal to the course's own number is treated as no father found. The son then keeps
    // the father it has, 0 after a plain read, instead of becoming its own father.
    const uint32_t LPere = LRelations->PereDuCours(ANumero);
    if (LPere != ANumero && LPere != c->NumeroCoursPere) {
      c->NumeroCoursPere = LPere;
      LChange = true;
    }
  }
  // The record is already changed in place through c. This call passes the change through the
  // table, and is skipped when nothing changed, which matters when a whole file of courses is
  // being loaded.
  if (LChange) LCours->DoModifier(ANumero, c);
  // Outside the test on purpose: the highest identifier has to take account of courses whose
  // father was already right.
  LCours->NoterIdentifiantCours(c->IdentifiantCours);
}

// Historical: every week of the pair, over ADomaine.
void RendreHistorique(TypeCours& c, const TypeDomaine& ADomaine) {
  // ADomaine may be c.DomaineCours itself, as in the walk over the normal courses. Changing
  // c.DomaineCours before the assignments below would then change ADomaine too, and the potential
  // weeks would be wrong.
  c.Periode = TypeGenrePeriode::SemaineAB;
  // Emptied first, so that nothing of the former choice remains beside the two weeks included
  // next.
  c.ChoixSemaine = TypeChoixSemaine();
  c.ChoixSemaine.Inclure(TypeSemaineFrequence::S1);
  c.ChoixSemaine.Inclure(TypeSemaineFrequence::S2);
  c.DomaineCours = ADomaine;
  c.DomainePotentiel = ADomaine;
  c.StatutCours = TypeStatutCours::EnseignementHistorique;
}

}  // namespace formes_cours

// --- TNetCours

void TNetCours::DeclarerReferences(std::vector<TReferenceStockee>& ARefs) {
  ReferencesStockeesCours(ARefs);
}

void TNetCours::ApresConversionDepuisNet(const TypeNetCours& AStocke, TypeCours& AMemoire,
                                         IPtr<IErreur>&, int32_t AMode) {
  // The table is passed along because LireCours has to know whether it is being loaded and how
  // many articles it holds before it can predict a number.
  formes_cours::LireCours(AStocke, AMemoire, GetTable(), AMode);
}

void TNetCours::ApresConversionVersNet(const TypeCours& AMemoire, TypeNetCours& AStocke,
                                       IPtr<IErreur>&, uint32_t, int32_t) {
  AStocke.IdentKIV = AMemoire.IdentKiV;
}

void TNetCours::ApresCreationLecture(const void*, uint32_t ANumero, IPtr<IErreur>&,
                                     void* AMemoire) {
  formes_cours::ApresLectureCours(BaseXiSco(), ANumero, static_cast<TypeCours*>(AMemoire));
}

// Works only after a creation or a modification, the actions 0 and 1. The inherited hook is called
// for every action, and once per call, on each way out.
void TNetCours::ApresModificationTable(int32_t AAction, uint32_t ANumero) {
  TXiCours* LCours = BaseXiSco() ? BaseXiSco()->XiCours() : nullptr;
  TypeCours c;
  // Reads a copy. After a deletion, or if the course cannot be read, the block is skipped and only
  // the inherited hook runs.
  if ((AAction == 0 || AAction == 1) && LCours && LCours->Lire(ANumero, c)) {
    try {
      LCours->NoterIdentifiantCours(c.IdentifiantCours);
      // The father still being 0 marks a course not completed yet. Once it is set, later
      // modifications skip this block, so the hook does not keep modifying the course it was
      // called for.
      if (c.NumeroCoursPere == 0) {
        // The father has to be set before the alternation is computed below, since
        // AlternanceDuCours receives the whole record.
        if (TXiRelationCours* LRelations = BaseXiSco()->XiRelationCours())
          c.NumeroCoursPere = LRelations->PereDuCours(ANumero);
        TRequetesAlternance* LAlternances = BaseXiSco()->RequetesAlternance();
        // The flag is true when the alternation worked out for the course is the one it already
        // has. Without the query object it is false, so the stored alternation then counts as
        // chosen by hand.
        c.AlternanceAutomatique =
            LAlternances && LAlternances->AlternanceDuCours(c) == c.NumeroAlternance;
        LCours->DoModifier(ANumero, &c);
      }
    } catch (...) {
      // The inherited hook must run even when the completion fails. Its call is repeated here
      // because the rethrow skips the one at the end.
      TNetXiSco::ApresModificationTable(AAction, ANumero);
      throw;
    }
  }
  TNetXiSco::ApresModificationTable(AAction, ANumero);
}

// --- TNetCoursAncien_Base

template <class TNet>
void TNetCoursAncien_Base<TNet>::DeclarerReferences(std::vector<TReferenceStockee>& ARefs) {
  // The same list as TNetCours: the older layouts lack no reference field.
  ReferencesStockeesCours(ARefs);
}

template <class TNet>
void TNetCoursAncien_Base<TNet>::ApresConversionDepuisNet(const TNet& AStocke, TypeCours& AMemoire,
                                                          IPtr<IErreur>&, int32_t AMode) {
  // GetTable is reached through this-> because the base class depends on the template parameter,
  // and a plain name would not be looked up there.
  formes_cours::LireCours(AStocke, AMemoire, this->GetTable(), AMode);
}

template <class TNet>
void TNetCoursAncien_Base<TNet>::ApresCreationLecture(const void*, uint32_t ANumero, IPtr<IErreur>&,
                                                      void* AMemoire) {
  formes_cours::ApresLectureCours(this->BaseXiSco(), ANumero, static_cast<TypeCours*>(AMemoire));
}

// The member bodies above are visible only in this source file. Without this line the forms that
// derive from the template elsewhere would compile but fail to link.
template class TNetCoursAncien_Base<TypeNetCoursScoAvant23_0_0>;

// --- Converters.

void TConvertisseurMAJCoEnseignementCoursAvantQRV22::Convertir(IPtr<IErreur>&) {
  // Both tables are needed, one to walk the courses and the other to count their teachers. If
  // either is absent the conversion does nothing.
  TXiCours* LCours = FBase ? FBase->XiCours() : nullptr;
  TXiRelationCoursRessource* LRelations = FBase ? FBase->XiRelationCoursRessource() : nullptr;
  if (!LCours || !LRelations) return;
  for (uint32_t n : NumerosCroissants(LCours)) {
    TypeCours c;
    if (!LCours->Lire(n, c)) continue;
    // Counts only relations to teachers, not to rooms or other resources. With two teachers the
    // size is 2 and the course is marked. With none or one it keeps the flag it was read with.
    if (LRelations->ListerRelationsDuCoursDeGenre(n, TypeGenreRessource::Professeur).size() <= 1)
      continue;
    c.CoEnseignement = true;
    try {
      // The service is fetched inside the try, so failing to obtain it is swallowed in the same
      // way as a refusal of the course.
      ServiceRequis<IServiceCorrectionCoursDirect>(FBase)->DoModifierCours_Corr(n, c);
    } catch (...) {
      // A refusal leaves the course as it was.
    }
  }
}

void TConvertisseurStatutEtDomaineCoursAvantQRV24::Convertir(const TClasse&,
                                                             IPtr<IErreur>& AErreur) {
  // The first call brings the count to 1 and returns, the second runs the conversion. Testing for
  // equality, not for 2 or more, keeps a later call from converting the base again.
  if (++FAppels == 2) Executer(AErreur);
}

// The order of the four walks matters. Historical cancellations come first, while their courses
// are still normal. The remaining courses follow. Relations and cancellations are narrowed last,
// because they are measured against the weeks that the first two walks have given the courses.
void TConvertisseurStatutEtDomaineCoursAvantQRV24::Executer(IPtr<IErreur>& AErreur) {
  TXiCours* LCours = FBase ? FBase->XiCours() : nullptr;
  TXiAnnulationCours* LAnnulations = FBase ? FBase->XiAnnulationCours() : nullptr;
  TXiRelationCoursRessource* LRelations = FBase ? FBase->XiRelationCoursRessource() : nullptr;
  if (!LCours || !LAnnulations || !LRelations) return;
  const UString LTitre = Charger(RS_ConversionStatutEtDomaineCours);
  // Must be called from within a catch block: it takes its message from the exception being
  // handled.
  auto Echec = [&](const UString& AFormat, uint32_t ANumero) {
    AjouterErreur(Format(AFormat, {ANumero, MessageDe(std::current_exception(), u"?")}), AErreur,
                  LTitre);
  };
  IPtr<IServiceCorrectionCoursDirect> LCorrection;
  IPtr<IServiceAnnulationCoursDirect> LAnnulation;
  // Both services are obtained before any change. If one is missing, a single error is reported
  // and the base stays as it was read, instead of being half converted.
  try {
    LCorrection = ServiceRequis<IServiceCorrectionCoursDirect>(FBase);
    LAnnulation = ServiceRequis<IServiceAnnulationCoursDirect>(FBase);
  } catch (...) {
    AjouterErreur(MessageDe(std::current_exception(), u"?"), AErreur, LTitre);
    return;
  }
  // Gives a pointer into the table, or null. The walks change a copy and hand it to the service,
  // so that a refusal leaves the stored record alone.
  const auto LCoursDe = [&](uint32_t n) {
    return static_cast<const TypeCours*>(LCours->Enregistrement(n));
  };
  // The weeks of a historical cancellation come off a normal course,
  // which becomes historical; the cancellation goes only then.
  for (uint32_t a : LAnnulations->ListerAnnulationsDeCause(cacHistorique)) {
    const auto* an = static_cast<const TypeAnnulationCours*>(LAnnulations->Enregistrement(a));
    const TypeCours* p = an ? LCoursDe(an->NumeroCours) : nullptr;
    // Courses of another status, or cancellations whose course cannot be found, are passed over
    // and the cancellation is kept for the last walk.
    if (!p || p->StatutCours != TypeStatutCours::EnseignementNormal) continue;
    // Noted before the service calls, so that neither the change nor an error message depends on a
    // pointer into a table being modified.
    const uint32_t LNumeroCours = an->NumeroCours;
    TypeCours c = *p;
    // With a course on weeks 1 to 10 and a cancellation on weeks 4 to 6, the historical course
    // keeps weeks 1 to 3 and 7 to 10, both as its weeks and as its potential weeks.
    formes_cours::RendreHistorique(c, c.DomaineCours - an->DomaineAnnulation);
    try {
      LCorrection->DoModifierCours_Corr(LNumeroCours, c);
    } catch (...) {
      Echec(Charger(RS_ConversionCoursRefuse), LNumeroCours);
      // The cancellation must stay when its course was refused: deleting it would bring the
      // cancelled weeks back into the course.
      continue;
    }
    try {
      LAnnulation->Supprimer(a);
    } catch (...) {
      Echec(Charger(RS_ConversionAnnulationRefusee), a);
    }
  }
  // Every normal course becomes historical; the others keep their weeks
  // as their potential weeks.
  if (FTousLesCours) {
    // Skipped for files whose first version number is 22, where only the courses treated above
    // change status.
    for (uint32_t n : NumerosCroissants(LCours)) {
      const TypeCours* p = LCoursDe(n);
      if (!p) continue;
      TypeCours c = *p;
      switch (c.StatutCours) {
        case TypeStatutCours::EnseignementNormal:
          formes_cours::RendreHistorique(c, c.DomaineCours);
          break;
        case TypeStatutCours::EnseignementRemplacement:
        case TypeStatutCours::EnseignementAnnule:
        case TypeStatutCours::EnseignementPermanence:
          // These statuses are kept. Their potential weeks are aligned because the next walk
          // narrows relations to DomainePotentiel, and a value out of step would take away weeks
          // the course does use.
          c.DomainePotentiel = c.DomaineCours;
          break;
        default:
          // Reached by the courses that the first walk has already made historical. This continue
          // belongs to the for loop, so the service is not called for an unchanged course.
          continue;
      }
      try {
        LCorrection->DoModifierCours_Corr(n, c);
      } catch (...) {
        Echec(Charger(RS_ConversionCoursRefuse), n);
      }
    }
  }
  // Relations narrowed to their course's potential weeks.
  for (int32_t i = 1; i <= LRelations->NbArticles(); ++i) {
    // Ranks run from 1 to NbArticles inclusive, while n is the article's number, which may differ
    // from its rank. The services and messages need the number.
    const uint32_t n = LRelations->NumeroDeRang(i);
    const auto* r = static_cast<const TypeRelationCoursRessource*>(LRelations->Enregistrement(n));
    const TypeCours* c = r ? LCoursDe(r->NumeroCours) : nullptr;
    // Here the comparison asks whether the relation's weeks are contained in the potential weeks.
    // If so there is nothing to cut and no call is made.
    if (!c || r->DomaineRelation <= c->DomainePotentiel) continue;
    TypeRelationCoursRessource LRelation = *r;
    // The product of two domains keeps their common weeks: a relation on weeks 1 to 8 with a
    // course limited to weeks 5 to 10 is left with weeks 5 to 8.
    LRelation.DomaineRelation = LRelation.DomaineRelation * c->DomainePotentiel;
    try {
      LCorrection->DoModifierRelationCoursRessource_Corr(n, LRelation);
    } catch (...) {
      Echec(Charger(RS_ConversionRelationCoursRessourceRefusee), n);
    }
  }
  // Cancellations narrowed to their course's weeks; one without course
  // is left.
  for (uint32_t a : NumerosCroissants(LAnnulations)) {
    const auto* an = static_cast<const TypeAnnulationCours*>(LAnnulations->Enregistrement(a));
    const TypeCours* c = an ? LCoursDe(an->NumeroCours) : nullptr;
    // Compared with DomaineCours, not with the potential weeks as for the relations. A missing
    // course also ends here, before it is used.
    if (!c || an->DomaineAnnulation <= c->DomaineCours) continue;
    const TypeDomaine LARetirer = an->DomaineAnnulation - c->DomaineCours;
    try {
      // The service takes the weeks to remove, not the resulting domain: for a cancellation on
      // weeks 3 to 8 and a course on weeks 1 to 5, these are weeks 6 to 8. The empty domain says
      // that no week is added.
      LAnnulation->ModifierDomaine(a, LARetirer, TypeDomaine());
    } catch (...) {
      Echec(Charger(RS_ConversionAnnulationRefusee), a);
    }
  }
}

namespace formes_cours {

// --- Disciplines, availabilities, national divisions.

// The article is a teacher, class, room or course by its kind (required);
// a kind above GA_Cours refers to nothing.
class TNetDisponibilite : public TNetXiScoType<TypeDisponibilite, TypeNetDisponibilite> {
 public:
  TS_CLASSE(TNetDisponibilite, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // Taken from the last known kind, so the range check follows the enumeration only as long as
  // GA_Cours stays its highest value. A kind added after it has to be named here.
  static constexpr uint8_t KGenreMax = static_cast<uint8_t>(TypeGenreArticleDispo::GA_Cours);

  // Overrides the whole conversion and not just the hook after it, because an unknown kind has to
  // be caught before the generic copy puts it in the record.
  void ConvertirDepuisNet(const TypeNetDisponibilite& s, TypeDisponibilite& m, IPtr<IErreur>& e,
                          int32_t AMode) override {
    if (s.GenreArticle <= KGenreMax) {
      TFormeStockeeGenerique::ConvertirDepuisNet(s, m, e, AMode);
      // Done after the generic copy, which knows nothing of this reference. The table is chosen by
      // the kind, and the reference is required, so an article that cannot be found is reported
      // through e.
      m.NumeroArticle = TraduireIdentEnNumero(
          TableDeGenre(GetBase(), InfoType<TypeGenreArticleDispo>(), s.GenreArticle),
          s.IdentArticle, true, GetTable(), e);
      return;
    }
    // The kind keeps its value; only the reading's error is reported.
    TypeNetDisponibilite LCopie = s;
    // The generic copy now writes back the kind that m already had, while the places and the
    // domain are still read normally. A copy is needed because the stored record is const.
    LCopie.GenreArticle = static_cast<uint8_t>(m.GenreArticle);
    TFormeStockeeGenerique::ConvertirDepuisNet(LCopie, m, e, AMode);
    // The identifier cannot be translated without knowing its table, so the reference is cleared
    // rather than left on an earlier article.
    m.NumeroArticle = 0;
    ErreurConversionLecture(e, Charger(RS_ArticleDispoInexistant));
  }

 protected:
  void ApresConversionVersNet(const TypeDisponibilite& m, TypeNetDisponibilite& s, IPtr<IErreur>& e,
                              uint32_t, int32_t) override {
    const auto LGenre = static_cast<uint8_t>(m.GenreArticle);
    if (LGenre > KGenreMax) {
      // The same rule in the other direction: an unknown kind writes identifier 0 and reports an
      // error, instead of a number that would be read back as an identifier.
      s.IdentArticle = 0;
      ErreurConversionEcriture(e, Charger(RS_ArticleDispoInexistant));
      return;
    }
    // Mirrors the translation on reading, with the same choice of table, so that an availability
    // read back finds the same article.
    s.IdentArticle =
        TraduireNumeroEnIdent(TableDeGenre(GetBase(), InfoType<TypeGenreArticleDispo>(), LGenre),
                              m.NumeroArticle, true, GetTable(), e);
  }
};

// The converters of older bases, when the course form was created.
void ConvertisseursCours(TNetBase& ABase, TDictionnaireConvertisseurs& ADictionnaire) {
  auto* LSco = dynamic_cast<TBaseXiSco*>(ABase.GetBaseXi());
  // The converters act on courses, so they are registered only for a school base whose course form
  // exists.
  if (!LSco || !ABase.GetNetTableParNom(u"COURS")) return;
  const TypeVersion& v = ABase.GetVersion();
  const TypeProduitCorvalis p = ABase.GetProduit();
  // A PCV_MALVERO base at 21.5 gets both converters, and at 22.3 only the one below. The key is
  // tested first because this function may meet a dictionary that already holds the converter.
  if (p == PCV_MALVERO && v < TypeVersion{22} &&
      !ADictionnaire.ContainsKey(KConvertisseurCoEnseignement))
    ADictionnaire.AjouterConvertisseur(
        KConvertisseurCoEnseignement,
        IPtr<IInterface>(Nouveau<TConvertisseurMAJCoEnseignementCoursAvantQRV22>(LSco)));
  // Accepts both products. A base at 22.3 gets the converter with ATousLesCours false, one at 23.1
  // with true, and one at 24.0 none. The two tables listed at the end are what bring about the two
  // calls that Convertir counts.
  if ((p == PCV_MALVERO || p == PCV_NEBRIX) && v < TypeVersion{24} &&
      !ADictionnaire.ContainsKey(KConvertisseurStatutEtDomaine))
    ADictionnaire.AjouterConvertisseurPostTable(
        KConvertisseurStatutEtDomaine,
        IPtr<IInterface>(
            Nouveau<TConvertisseurStatutEtDomaineCoursAvantQRV24>(LSco, v.VersionMajeure() != 22)),
        {&TXiAnnulationCours::ClasseStatique(), &TXiRelationCoursRessource::ClasseStatique()});
}

}  // namespace formes_cours

IPtr<IServiceAnnulationCoursDirect> GetServiceAnnulationCoursDirect(const TBaseXi* ABase) {
  // Returns an empty pointer when the service is absent, unlike ServiceRequis, which the
  // converters use.
  return Service<IServiceAnnulationCoursDirect>(ABase);
}

// --- Declarations.

const TDeclarationTableStockee& DeclarationContrainteMatiereClasse() {
  // Built on the first call and kept until the program ends, so the reference stays valid and its
  // address can be stored in a list.
  static const TDeclarationTableStockee d =
      DeclarerTable(u"CONTRAINTEMATIERECLASSE", &TXiContrainteMatiereClasse::ClasseStatique(),
                    &ConstruireForme<formes_classes::TNetContrainteMatiereClasse>,
                    {formes_classes::V(20), {}, formes_classes::V(20), {}});
  return d;
}

const TDeclarationTableStockee& DeclarationCours() {
  // Built in a lambda because the older form and the converters are set after DeclarerTable
  // returns, and the finished declaration is const.
  static const TDeclarationTableStockee d = [] {
    auto r = DeclarerTable(u"COURS", &TXiCours::ClasseStatique(), &ConstruireForme<TNetCours>,
                           {formes_cours::V(20), {}, {}, {}});
    // Files below version 23 are read with this form. The bound is the first version of the
    // current layout, so a file at 23 itself already uses TNetCours.
    r.FormesAnciennes = {{TypeVersion{23}, &ConstruireForme<TNetCoursScoAvant23_0_0>}};
    // Only the function is stored here. Which converters apply is decided when it is called with
    // an actual base, from its product and version.
    r.Convertisseurs = &formes_cours::ConvertisseursCours;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationDisponibilite() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"DISPONIBILITE", &TXiDisponibilite::ClasseStatique(),
                    &ConstruireForme<formes_cours::TNetDisponibilite>,
                    {formes_cours::V(20), {}, formes_cours::V(20), {}});
  return d;
}

void AjouterDeclarationsCours(TListeDeclarationsTables& AListe) {
  // The list receives addresses, not copies. That works because each declaration is a static
  // object of its function and outlives the list's use.
  for (const TDeclarationTableStockee* d :
       {&DeclarationContrainteMatiereClasse(), &DeclarationCours(), &DeclarationDisponibilite()})
    AListe.push_back(d);
}

}  // namespace tessaron
