// The grading periods table.
#include "school/model/grading/TableSco_PeriodeNotation.h"

namespace tessaron {

TXiPeriodeNotation_Base::TXiPeriodeNotation_Base()
    : TXiSco<TypePeriodeNotation>(KNombrePeriodesNotationStd) {
  FIndexLibelle = CreerIndex(true, {u"Libelle"});
  // The "!" reverses the order of its field: modifiable periods come first here and last in
  // FIndexModifiableLibelle, by label within each half.
  FIndexModifiableDescLibelle = CreerIndex(false, {u"!Modifiable", u"Libelle"});
  // The filter is pure virtual in this class. The member pointer reaches the derived override, so
  // it can run only once the derived object is built.
  FIndexOrigineCreation =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiPeriodeNotation_Base::FiltreIndexOrigineCreation);
  FIndexModifiableLibelle = CreerIndex(false, {u"Modifiable", u"Libelle"});
}

// AAnnee may be null, in which case the dates of predefined periods are 0. Its boundaries are read
// at each call, not copied, so a change to them shows at once.
TXiPeriodeNotation::TXiPeriodeNotation(const TParametresAnnee* AAnnee) : FAnnee(AAnnee) {}

void TXiPeriodeNotation::ValeursParDefaut(TypePeriodeNotation& AEnregistrement) {
  TXiPeriodeNotation_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCPN_Utilisateur;
}

TypeModeIndexation TXiPeriodeNotation::FiltreIndexOrigineCreation(
    const TypePeriodeNotation& AEnregistrement) const {
  // Users' periods all share one origin, so a second one would break uniqueness if they were
  // indexed.
  return AEnregistrement.OrigineCreation == OCPN_Utilisateur ? modeNonIndexe : modeUnique;
}

bool TXiPeriodeNotation::PeutModifier(uint32_t ANumero) {
  // Protection comes from the slot, not from the origin: a predefined period is covered by this
  // test only once SetNumeroStd has registered it. The base class can still refuse the others.
  return !EstNumeroDesigne(ANumero) && TXiPeriodeNotation_Base::PeutModifier(ANumero);
}

bool TXiPeriodeNotation::PeutSupprimer(uint32_t ANumero) {
  return !EstNumeroDesigne(ANumero) && TXiPeriodeNotation_Base::PeutSupprimer(ANumero);
}

uint32_t TXiPeriodeNotation::ChercherPeriodeParOrigine(
    TypeOrigineCreationPeriodeNotation AOrigine) {
  // OCPN_Utilisateur is refused because the index holds no such rows. The range test relies on the
  // order of the enumeration.
  if (AOrigine < OCPN_Pre_Trimestre1 || AOrigine > OCPN_Expl_HorsPeriode) return 0;
  TypePeriodeNotation LCle;
  LCle.OrigineCreation = AOrigine;
  return IndexOrigineCreation()->Chercher(&LCle, 0);
}

uint32_t TXiPeriodeNotation::GetNumeroStd(int32_t ASlot) const {
  // Checked while still signed: -1 cast to size_t would become a huge index.
  if (ASlot < 0 || ASlot >= KNombrePeriodesNotationStd) return 0;
  return NumeroDesigne(size_t(ASlot));
}

void TXiPeriodeNotation::SetNumeroStd(int32_t ASlot, uint32_t ANumero) {
  if (ASlot < 0 || ASlot >= KNombrePeriodesNotationStd) return;
  DesignerNumero(size_t(ASlot), ANumero);
}

TDateTime TXiPeriodeNotation::GetDateDebutStd(int32_t ASlot) const {
  if (!FAnnee) return 0.0;
  // Slots 0, 3 and 5 (T1, S1, the year) open on the first day of the year. The others open on the
  // boundary of the period before them: slot 2 (T3) reads boundary 1, slot 4 (S2) boundary 3.
  switch (ASlot) {
    case 0:
    case 3:
    case 5:
      return FAnnee->GetPremiereDate();
    case 1:
      return FAnnee->GetDateFinPeriodeNotation(0);
    case 2:
      return FAnnee->GetDateFinPeriodeNotation(1);
    case 4:
      return FAnnee->GetDateFinPeriodeNotation(3);
    default:
      return 0.0;
  }
}

TDateTime TXiPeriodeNotation::GetDateFinStd(int32_t ASlot) const {
  if (!FAnnee || ASlot < 0 || ASlot >= KNombrePeriodesNotationStd) return 0.0;
  // The boundaries of T1, T2 and S1 are the first day of the next period.
  const double LBorne = FAnnee->GetDateFinPeriodeNotation(ASlot).Valeur;
  // If the T1 boundary is day 45000, T1 ends on 44999 and T2 starts on 45000, with neither gap nor
  // overlap. Slots 2, 4 and 5 keep their boundary as the last day.
  return (ASlot == 0 || ASlot == 1 || ASlot == 3) ? LBorne - 1 : LBorne;
}

TDateTime TXiPeriodeNotation::GetDateDebut(uint32_t APeriode) const {
  const TypePeriodeNotation* r = TrouverArticle(APeriode);
  if (!r) return 0.0;
  // Origins 1 to 6 map to slots 0 to 5: OCPN_Pre_Semestre1 is 4, so slot 3. The dates stored in
  // such a record are ignored, and the period need not be registered in its slot.
  if (r->OrigineCreation >= OCPN_Pre_Trimestre1 && r->OrigineCreation <= OCPN_Pre_Annuelle)
    return GetDateDebutStd(int32_t(r->OrigineCreation) - 1);
  return r->DateDebut;
}

TDateTime TXiPeriodeNotation::GetDateFin(uint32_t APeriode) const {
  const TypePeriodeNotation* r = TrouverArticle(APeriode);
  if (!r) return 0.0;
  if (r->OrigineCreation >= OCPN_Pre_Trimestre1 && r->OrigineCreation <= OCPN_Pre_Annuelle)
    return GetDateFinStd(int32_t(r->OrigineCreation) - 1);
  return r->DateFin;
}

TDateTime TXiPeriodeNotation::GetDateFinOfficielle(uint32_t APeriode) const {
  const TypePeriodeNotation* r = TrouverArticle(APeriode);
  if (!r || !FAnnee || r->OrigineCreation < OCPN_Pre_Trimestre1 ||
      r->OrigineCreation > OCPN_Pre_Annuelle)
    return 0.0;
  return FAnnee->GetDateFinPeriodeNotation(int32_t(GetPeriodeOfficielle(APeriode)));
}

std::vector<uint32_t> TXiPeriodeNotation::ListerNumerosStd(
    const std::vector<int32_t>& ASlots) const {
  std::vector<uint32_t> r;
  // An invalid slot adds a 0 instead of being dropped, so the result lines up with ASlots position
  // by position.
  for (int32_t k : ASlots) r.push_back(GetNumeroStd(k));
  return r;
}

int32_t TXiPeriodeNotation::GetIndiceStd(uint32_t APeriode) const {
  // 0 is ruled out first, as it could match a slot that holds no period. The value returned for
  // "none" is one past the last slot, which EstPeriodeStd relies on.
  if (APeriode == 0 || !ArticleExiste(APeriode)) return KNombrePeriodesNotationStd;
  for (int32_t k = 0; k < KNombrePeriodesNotationStd; ++k)
    if (GetNumeroStd(k) == APeriode) return k;
  return KNombrePeriodesNotationStd;
}

TypePeriodeNotationOfficielle TXiPeriodeNotation::GetPeriodeOfficielle(uint32_t APeriode) const {
  using O = TypePeriodeNotationOfficielle;
  // This test also proves that the row exists, which the direct Article access below needs.
  if (!EstPeriodeStd(APeriode)) return O::PeriodeContinue;
  const TypePeriodeDeNotation& i = Article(APeriode).InfosPeriodeNotation;
  if (i.GenreNotation == TypeGenreNotation::Trimestrielle)
    return i.NotationTrimestrielle == TypeNotationTrimestrielle::Trimestre1 ? O::PremierTrimestre
           : i.NotationTrimestrielle == TypeNotationTrimestrielle::Trimestre2
               ? O::SecondTrimestre
               : O::TroisiemeTrimestre;
  if (i.GenreNotation == TypeGenreNotation::Semestrielle)
    return i.NotationSemestrielle == TypeNotationSemestrielle::Semestre1 ? O::PremierSemestre
                                                                         : O::SecondSemestre;
  return O::PeriodeContinue;
}

TypeGenreNotation TXiPeriodeNotation::GetGenreNotation(uint32_t APeriode) const {
  const TypePeriodeNotation* r = TrouverArticle(APeriode);
  return r ? r->InfosPeriodeNotation.GenreNotation : TypeGenreNotation::Aucun;
}

uint32_t TXiPeriodeNotation::GetPremierePeriodeStdDuGenre(TypeGenreNotation AGenre) const {
  // The fixed numbers are slots: 3 is S1, 5 the year, 0 T1. An unknown rhythm, Aucun included,
  // also ends at T1.
  if (AGenre == TypeGenreNotation::Semestrielle) return GetNumeroStd(3);
  if (AGenre == TypeGenreNotation::Annuelle) return GetNumeroStd(5);
  return GetNumeroStd(0);
}

void TXiPeriodeNotation::GetPeriodeDeReference(uint32_t& APeriode) const {
  // A semester is replaced by T1 as well. A non-zero number outside the slots is left alone, even
  // if no row has it.
  if (APeriode == 0 || EstPeriodeStd(APeriode)) APeriode = GetNumeroStd(0);
}

void TXiPeriodeNotation::EnsemblePeriodesStdDuGenre(TypeGenreNotation AGenre,
                                                    TypeEnsembleCardinal& APeriodes) const {
  APeriodes.Clear();
  for (int32_t k = 0; k < KNombrePeriodesNotationStd; ++k) {
    const uint32_t p = GetNumeroStd(k);
    // Skips a slot that is empty or whose row no longer exists before Article reads it.
    if (p && ArticleExiste(p) && Article(p).InfosPeriodeNotation.GenreNotation == AGenre)
      APeriodes.Add(p);
  }
}

void TXiPeriodeNotation::EnsemblePeriodesNonStd(TypeEnsembleCardinal& APeriodes) const {
  APeriodes.Clear();
  for (uint32_t n : GetNumerosArticles()) {
    const TypeOrigineCreationPeriodeNotation o = Article(n).OrigineCreation;
    // Relies on the enumeration order: the predefined origins lie between these two conditions.
    // One added after OCPN_Expl_BacBlanc would be listed here as non-standard.
    if (o == OCPN_Utilisateur || o >= OCPN_Expl_BacBlanc) APeriodes.Add(n);
  }
}

TypeBornesPeriode TXiPeriodeNotation::GetBornesPeriode(uint8_t AGenre, uint32_t APeriode,
                                                       TDateTime ADateDebut, TDateTime ADateFin) {
  TypeBornesPeriode r;
  r.Genre = AGenre;
  switch (AGenre) {
    case 0:
    case 1:
      if (FAnnee) {
        r.DateDebut = FAnnee->GetPremiereDate();
        r.DateFin = FAnnee->GetDerniereDate();
      }
      break;
    case 2:
    case 4:
      // The whole result is replaced, Genre included: a request for 2 can come back as 4 for a
      // period with its own dates, or as 1 when the period is missing.
      r = GetBornesPeriodeNotation(APeriode);
      break;
    case 3:
      // Explicit dates are passed on as given, with no check of their order or of the school year.
      r.DateDebut = ADateDebut;
      r.DateFin = ADateFin;
      break;
    default:
      break;
  }
  return r;
}

TypeBornesPeriode TXiPeriodeNotation::GetBornesPeriodeNotation(uint32_t APeriode) {
  TypeBornesPeriode r;
  // The whole year is the starting answer. It stands if the period is missing, and the cases below
  // move only the bounds that differ from it.
  r.Genre = 1;
  if (FAnnee) {
    r.DateDebut = FAnnee->GetPremiereDate();
    r.DateFin = FAnnee->GetDerniereDate();
  }
  const TypePeriodeNotation* p = TrouverArticle(APeriode);
  if (!p) return r;
  r.NumeroPeriodeNotation = APeriode;
  r.InfosPeriodeNotation = p->InfosPeriodeNotation;
  // The right to modify, not the origin, decides whether the period uses its own dates. It must be
  // tested before the year's boundaries are applied.
  if (PeutModifier(APeriode)) {
    r.Genre = 4;
    // A date of 0 counts as not set and leaves the year's bound on that side: with only DateFin
    // given, the period runs from the first day of the year.
    if (p->DateDebut.Valeur > 0) r.DateDebut = p->DateDebut;
    if (p->DateFin.Valeur > 0) r.DateFin = p->DateFin;
    return r;
  }
  r.Genre = 2;
  if (!FAnnee) return r;
  const auto B = [this](int32_t k) { return FAnnee->GetDateFinPeriodeNotation(k).Valeur; };
  const TypePeriodeDeNotation& i = p->InfosPeriodeNotation;
  if (i.GenreNotation == TypeGenreNotation::Trimestrielle) {
    switch (i.NotationTrimestrielle) {
      case TypeNotationTrimestrielle::Trimestre1:
        // DateDebut already holds the first day of the year. As in GetDateFinStd, the boundary is
        // the first day of the next period, hence the day taken off.
        r.DateFin = B(0) - 1;
        break;
      case TypeNotationTrimestrielle::Trimestre2:
        r.DateDebut = B(0);
        r.DateFin = B(1) - 1;
        break;
      case TypeNotationTrimestrielle::Trimestre3:
        r.DateDebut = B(1);
        // No day is taken off: boundary 2 is itself the last day of T3.
        r.DateFin = B(2);
        break;
    }
  } else if (i.GenreNotation == TypeGenreNotation::Semestrielle) {
    if (i.NotationSemestrielle == TypeNotationSemestrielle::Semestre1) {
      r.DateFin = B(3) - 1;
    } else {
      // The end stays on the last day of the year set above. A yearly rhythm enters neither branch
      // and keeps both bounds of the year.
      r.DateDebut = B(3);
    }
  }
  return r;
}

}  // namespace tessaron
