// The display queries of the base's establishments and of the places.
#include "school/queries/structure/RequetesVisuEtablissementBase.h"

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"

namespace tessaron {

namespace {

// The date in the format; empty out of the calendar's range.
UString DateFormateeVisu(UStringView AFormat, double ADate) {
  // Only ERangeError is turned into an empty text; an exception of another type still reaches the
  // caller.
  try {
    return FormaterDate(AFormat, ADate);
  } catch (const ERangeError&) {
    return {};
  }
}

}  // namespace

// --- TRequetesVisuEtablissementBase

const TypeEtablissement* TRequetesVisuEtablissementBase::Etablissement(
    uint32_t AEtablissementBase) const {
  // The record is found in two steps: the base's record gives NumeroEtablissement, which is then
  // looked up in the establishments table. A missing table or record at either step gives nullptr,
  // so callers must test the result before reading it.
  if (!FEtablissementsBase || !FEtablissements) return nullptr;
  const TypeEtablissementBase* b = FEtablissementsBase->TrouverArticle(AEtablissementBase);
  return b ? FEtablissements->TrouverArticle(b->NumeroEtablissement) : nullptr;
}

void TRequetesVisuEtablissementBase::GetNomEtablissement(uint32_t AEtablissementBase,
                                                         UString& ATexte) {
  const TypeEtablissement* e = Etablissement(AEtablissementBase);
  ATexte = e ? e->Nom : UString();
}

void TRequetesVisuEtablissementBase::GetNumeroHebergement(uint32_t AEtablissementBase,
                                                          UString& ATexte) {
  // Clearing comes before the guards, so an early return leaves an empty text and not what the
  // caller's string held before.
  ATexte.clear();
  if (!FEtablissementsBase) return;
  // The number is read from the base's own record, so this works even when FEtablissements is
  // null.
  if (const TypeEtablissementBase* b = FEtablissementsBase->TrouverArticle(AEtablissementBase))
    ATexte = b->NumeroHebergement;
}

void TRequetesVisuEtablissementBase::GetLibelleGenreEtablissement(uint32_t AEtablissementBase,
                                                                  UString& ATexte) {
  ATexte.clear();
  const TypeEtablissement* e = Etablissement(AEtablissementBase);
  if (!e || !FGenres) return;
  if (const TypeGenreEtablissement* g = FGenres->TrouverArticle(e->NumeroGenreEtablissement))
    ATexte = g->Libelle;
}

void TRequetesVisuEtablissementBase::GetDateFichiersSconet(uint32_t AEtablissementBase,
                                                           UStringView AFormat, UString& ATexte) {
  ATexte.clear();
  if (!FEtablissementsBase) return;
  const TypeEtablissementBase* b = FEtablissementsBase->TrouverArticle(AEtablissementBase);
  // A value of 0 or less counts as no date and is never passed to the formatter.
  if (b && b->DateFichiersSconet.Valeur > 0)
    ATexte = DateFormateeVisu(AFormat, b->DateFichiersSconet.Valeur);
}

void TRequetesVisuEtablissementBase::GetCheminExportationMalvero(uint32_t AEtablissementBase,
                                                                 UString& ATexte) {
  ATexte.clear();
  if (!FEtablissementsBase) return;
  if (const TypeEtablissementBase* b = FEtablissementsBase->TrouverArticle(AEtablissementBase))
    ATexte = b->CheminExportationMalvero;
}

void TRequetesVisuEtablissementBase::GetLibelleComplet(uint32_t AEtablissementBase,
                                                       UString& ATexte) {
  ATexte.clear();
  const TypeEtablissement* e = Etablissement(AEtablissementBase);
  if (!e) return;
  // The genre goes into its own string because the call clears its out text. When the genre can't
  // be read, LGenre stays empty and the label is still built from the name and the RNE.
  UString LGenre;
  GetLibelleGenreEtablissement(AEtablissementBase, LGenre);
  ATexte = Format(RS_LibelleCompletEtablissement, {LGenre, e->Nom, e->NumeroRNE});
}

// --- TRequetesVisuPlaces

void TRequetesVisuPlaces::DateEtHeureDePlace(uint32_t APlace, int32_t ASemaine, UStringView AFormat,
                                             UStringView ALibelle, UString& ATexte) {
  ATexte.clear();
  if (!FPlaces) return;
  // The date is written before the label checks, so the returns below leave the date alone as the
  // result.
  ATexte = DateFormateeVisu(AFormat, FPlaces->DateDePlaceEtSemaine(APlace, ASemaine).Valeur);
  // Without a grid the count is 0, and the next line returns on 0, which keeps the modulo below
  // from dividing by zero.
  const uint32_t LPlacesParJour = FGrille ? FGrille->GetPlacesParJour() : 0;
  if (ALibelle.empty() || !FLibellesHoraires || LPlacesParJour == 0) return;
  TypeLibelleHoraire l;
  // Places are numbered on from day to day, so the remainder is the slot within the day: with 20
  // places per day, place 45 gives slot 5.
  if (!FLibellesHoraires->LireLibelleHoraire(APlace % LPlacesParJour, H_Debut, l) ||
      l.StrHoraire.empty())
    return;
  ATexte += u' ';
  ATexte += ALibelle;
  ATexte += u' ';
  ATexte += l.StrHoraire;
}

}  // namespace tessaron
