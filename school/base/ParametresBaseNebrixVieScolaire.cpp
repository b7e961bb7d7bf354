// The layouts of the school-life, grading and scheduled-task blocks.
#include "school/base/ParametresBaseNebrixVieScolaire.h"

#include "database/DictionnaireConvertisseurs.h"
#include "database/NetBase.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ConvertisseursParametresAnciens.h"
#include "school/base/EntetesBaseSco.h"
#include "school/model/settings/OptionsNebrix.h"

namespace tessaron {

namespace {

// The readers of one block: each value read from AFormatter, in order.
struct TLecteurVieScolaire {
  // Not owned: a reader is a local of one LireChamps and uses the formatter passed to it.
  IFormatter* f;
  bool Booleen() const { return LireBooleenBloc(f); }
  uint8_t Octet() const { return LireOctetBloc(f); }
  uint32_t Cardinal() const { return LireCardinalBloc(f); }
  int32_t Entier() const { return LireEntierBloc(f); }
  // A 32-bit value that holds a byte.
  uint8_t OctetSur32() const { return static_cast<uint8_t>(Entier()); }
  double Reel() const { return LireReelBloc(f); }
  UString Texte() const { return LireTexteBloc(f); }
  void Canary() const { VerifierCanary(f); }
};

// The converter of that name in the reading's dictionary, as I (nil when
// none is registered or it does not take the values).
template <class I>
IPtr<I> ConvertisseurVieScolaire(const TNetParametresBase& ABloc, const char16_t* ANom) {
  // Callers read the older values from the stream whether or not they get a converter, so a null
  // result drops those values without shifting the fields behind them.
  TDictionnaireConvertisseurs* d = ABloc.GetConvertisseurs();
  return d ? Supports<I>(d->Get(ANom)) : nullptr;
}

// Registers a TConvertisseur for the reading of ABloc when the file is older
// than the converter's threshold (AAvantSeuil) and no converter holds the
// name yet.
template <class TConvertisseur>
void InscrireConvertisseurVieScolaire(TNetParametresBaseNebrix& ABloc, bool AAvantSeuil) {
  TDictionnaireConvertisseurs* d = ABloc.GetConvertisseurs();
  // A converter already registered under the name is left in place, so one put in the dictionary
  // beforehand takes precedence over the default one.
  if (!d || !AAvantSeuil || d->ContainsKey(TConvertisseur::KNom)) return;
  d->AjouterConvertisseur(TConvertisseur::KNom, Nouveau<TConvertisseur>(ABloc.GetBaseXiSco()));
}

// Exports shorter than this read as this (two hours, in days).
constexpr double KPeriodeMinimaleICal = 2.0 / 24;

// Number of generation dates a file holds for the automatic reading: 7 before version 21, 8 in
// versions 21 and 22, and CNombreDatesGenerationKiV from 23 on.
constexpr int32_t KDatesGenerationKiVAvant21 = 7;
constexpr int32_t KDatesGenerationKiVAvant23 = 8;

}  // namespace

// ---------------------------------------------------------------------------
// "ABS"

void TNetParametresAbsenceEleve::EcrireChamps(IFormatter* f) {
  // Writes the current layout only. The order and width of these fields must match what LireChamps
  // reads for a file of version 24; a new field needs a version test there.
  const auto& p = Jeu<TParametresAbsenceEleve>();
  f->EcrireBooleen(p.GetDemiJourneeBruteBulletin());
  f->EcrireBooleen(p.GetReglementAbsenceAuto());
  f->EcrireBooleen(p.GetPriseEnCompteCoursCalculDansDJ());
  f->EcrireBooleen(p.GetSaisieAbsOuverteAutorisee());
  f->EcrireCardinal(p.GetDureeRetardDefaut());
  f->EcrireBooleen(p.GetAutorisationProfASupprimerAbsenceVS());
  f->EcrireBooleen(p.GetSaisieAbsDElevesEnStageAutorise());
  // With the option off, true is written whatever the set holds, so a set at false comes back as
  // true after a save and a reload. With the option on, the set's own value is written.
  f->EcrireBooleen(!OptionsNebrix().EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences ||
                   p.GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ());
  f->EcrireBooleen(p.GetConvocationAutomatiqueSurAbsence());
  f->EcrireBooleen(p.GetConvocationDossierVieScolaire());
  f->EcrireBooleen(p.GetMesureAbsenteismeSelonNonJustifie());
  f->EcrireLongInt(p.GetSeuilAlerteFamille());
  f->EcrireLongInt(p.GetSeuilAlerteAcademie());
  f->EcrireBooleen(p.GetReglerAdminAbsDElevesSortis());
  f->EcrireLongInt(p.GetDureeDAlerteMemoEleve());
}

// Must run before LireChamps meets the four template values, since the converter is looked up in
// the dictionary at that moment.
void TNetParametresAbsenceEleve::InscrireConvertisseur() {
  InscrireConvertisseurVieScolaire<TConvertisseurParametresAbsenceEleveAvant24>(
      *this, LuAvant({24, 0, 0, 0}));
}

void TNetParametresAbsenceEleve::LireChamps(IFormatter* f) {
  InscrireConvertisseur();
  auto& p = Jeu<TParametresAbsenceEleve>();
  const TLecteurVieScolaire l{f};
  const bool LAvant24 = LuAvant({24});
  p.SetDemiJourneeBruteBulletin(l.Booleen());
  p.SetReglementAbsenceAuto(l.Booleen());
  // Before version 24, four cardinals stand between the second and third flags. They do not belong
  // to the set any more and go to the converter.
  if (LAvant24) {
    std::array<uint32_t, 4> LModeles{};
    // Read before the converter is looked up, so that the stream advances by four values in either
    // case.
    for (auto& n : LModeles) n = l.Cardinal();
    if (auto c = ConvertisseurVieScolaire<IValeursAbsenceEleveAvant24>(
            *this, CNomConvertisseurAbsenceEleveAvant24))
      c->SetModelesMotifs(LModeles);
  }
  p.SetPriseEnCompteCoursCalculDansDJ(l.Booleen());
  p.SetSaisieAbsOuverteAutorisee(l.Booleen());
  p.SetDureeRetardDefaut(l.Cardinal());
  p.SetAutorisationProfASupprimerAbsenceVS(l.Booleen());
  // The two flags on pupils in work placement exist from version 21 on; for an older file the set
  // keeps its own values.
  if (!LuAvant({21})) {
    p.SetSaisieAbsDElevesEnStageAutorise(l.Booleen());
    p.SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(l.Booleen());
  }
  // A file before version 22 ends here. The alert thresholds are then fixed at 3 for the family
  // and 4 for the academy, while the other later fields stay as the set had them.
  if (LuAvant({22})) {
    p.SetSeuilAlerteFamille(3);
    p.SetSeuilAlerteAcademie(4);
    return;
  }
  p.SetConvocationAutomatiqueSurAbsence(l.Booleen());
  p.SetConvocationDossierVieScolaire(l.Booleen());
  p.SetMesureAbsenteismeSelonNonJustifie(l.Booleen());
  p.SetSeuilAlerteFamille(l.Entier());
  p.SetSeuilAlerteAcademie(l.Entier());
  // Files of versions 22 and 23 end after the two thresholds. The flag on pupils who have left is
  // forced to false and the memo alert duration is not touched.
  if (LAvant24) {
    p.SetReglerAdminAbsDElevesSortis(false);
    return;
  }
  p.SetReglerAdminAbsDElevesSortis(l.Booleen());
  p.SetDureeDAlerteMemoEleve(l.Entier());
}

// ---------------------------------------------------------------------------
// "NOT"

void TNetParametresNotation::EcrireChamps(IFormatter* f) {
  const auto& p = Jeu<TParametresNotation>();
  // Enumerations are written on 32 bits here, and LireChamps keeps the low byte of them through
  // OctetSur32.
  f->EcrireLongInt(static_cast<int32_t>(p.GetGenreVorlankisParDefaut()));
  f->EcrireCardinal(p.GetEcartVorlankisHaut());
  f->EcrireCardinal(p.GetEcartVorlankisBas());
  f->EcrireLongInt(static_cast<int32_t>(p.GetNotationParDefaut()));
  f->EcrireBooleen(p.GetAfficherMoyenneGenerale());
  f->EcrireBooleen(p.GetResultatAfficherRegroupement());
  f->EcrireCardinal(p.GetBaremeServiceNotation());
  // Each size has a canary before and after it, so two canaries meet between neighbouring sizes.
  // The number of kinds is not stored: changing CNombreGenresAppreciation changes the format.
  for (int32_t g = 0; g < CNombreGenresAppreciation; ++g) {
    EcrireCanary(f);
    f->EcrireCardinal(p.GetTailleMaxAppreciation(static_cast<TypeGenreAppreciation>(g)));
    EcrireCanary(f);
  }
  f->EcrireBooleen(p.GetAfficherMoyenneAnnuelleDesServices());
  f->EcrireBooleen(p.GetAfficherMoyenneGeneraleSuiviPluriannuel());
  f->EcrireBooleen(p.GetAfficherAbbreviationNiveauDAcquisition());
  f->EcrireBooleen(p.GetVerrouValidationsAnneesPrecedentes());
  f->EcrireBooleen(p.GetVerrouValidationsAnneesEnCours());
  f->EcrireLongInt(p.GetVerrouApresNbJours());
  f->EcrireBooleen(p.GetGestionLPCSimplifie());
}

void TNetParametresNotation::LireChamps(IFormatter* f) {
  auto& p = Jeu<TParametresNotation>();
  const TLecteurVieScolaire l{f};
  // Only the low byte of the 32-bit value is kept: a stored 258 would give 2.
  p.SetGenreVorlankisParDefaut(static_cast<TypeGenreVorlankis>(l.OctetSur32()));
  p.SetEcartVorlankisHaut(l.Cardinal());
  p.SetEcartVorlankisBas(l.Cardinal());
  p.SetNotationParDefaut(static_cast<TypeGenreNotation>(l.OctetSur32()));
  p.SetAfficherMoyenneGenerale(l.Booleen());
  p.SetResultatAfficherRegroupement(l.Booleen());
  p.SetBaremeServiceNotation(l.Cardinal());
  for (int32_t g = 0; g < CNombreGenresAppreciation; ++g) {
    l.Canary();
    p.SetTailleMaxAppreciation(static_cast<TypeGenreAppreciation>(g), l.Cardinal());
    l.Canary();
  }
  // Fields were added at the end of this block, so an older file is handled by leaving at the
  // point where its data stops. Reading on would consume the bytes that follow the block's fields.
  if (LuAvant({21})) return;
  p.SetAfficherMoyenneAnnuelleDesServices(l.Booleen());
  p.SetAfficherMoyenneGeneraleSuiviPluriannuel(l.Booleen());
  p.SetAfficherAbbreviationNiveauDAcquisition(l.Booleen());
  if (LuAvant({22})) return;
  p.SetVerrouValidationsAnneesPrecedentes(l.Booleen());
  p.SetVerrouValidationsAnneesEnCours(l.Booleen());
  // Versions 22 and 23 store this number as well, but a zero is treated differently below.
  const int32_t LJours = l.Entier();
  if (LuAvant({24})) {
    p.SetVerrouApresNbJours(LJours);
    return;
  }
  // From version 24 on, a stored 0 becomes 1 day and other values pass unchanged. In a file of
  // version 22 or 23, a 0 stays 0.
  p.SetVerrouApresNbJours(LJours == 0 ? 1 : LJours);
  p.SetGestionLPCSimplifie(l.Booleen());
}

// ---------------------------------------------------------------------------
// "BRE", "EXP", "PGEP"

void TNetParametresBrevet::EcrireChamps(IFormatter* f) {
  const auto& p = Jeu<TParametresBrevet>();
  // Written on 32 bits, but read back as a byte, as is the EPS calculation mode at the end of the
  // block: values above 255 would not survive a reload.
  f->EcrireLongInt(p.GetArrondiGeneral());
  EcrireCanary(f);
  f->EcrireCardinal(p.GetSeuilAffectationMaitrise(TParametresBrevet::Aff_Auto_MaitriseA2));
  f->EcrireCardinal(p.GetSeuilAffectationMaitrise(TParametresBrevet::Aff_Auto_Avis));
  EcrireCanary(f);
  f->EcrireBooleen(p.GetMasquerMatiereHistoireDesArts());
  EcrireCanary(f);
  f->EcrireLongInt(p.GetModeCalculEPSBrevet());
}

void TNetParametresBrevet::LireChamps(IFormatter* f) {
  auto& p = Jeu<TParametresBrevet>();
  const TLecteurVieScolaire l{f};
  p.SetArrondiGeneral(l.OctetSur32());
  l.Canary();
  p.SetSeuilAffectationMaitrise(TParametresBrevet::Aff_Auto_MaitriseA2, l.Cardinal());
  p.SetSeuilAffectationMaitrise(TParametresBrevet::Aff_Auto_Avis, l.Cardinal());
  l.Canary();
  p.SetMasquerMatiereHistoireDesArts(l.Booleen());
  // Before version 24 the block stops at the flag, without the canary that precedes the EPS mode.
  // The test therefore has to come before that canary is read.
  if (LuAvant({24})) return;
  l.Canary();
  p.SetModeCalculEPSBrevet(l.OctetSur32());
}

void TNetParametresExportNotanet::EcrireChamps(IFormatter* f) {
  const auto& p = Jeu<TParametresExportNotanet>();
  f->EcrireLongInt(static_cast<int32_t>(p.GetOptionExportMMNonCalculees()));
  f->EcrireBooleen(p.GetOptionExportMMFacultative());
}

// There is no version test: the two fields are read alike for files of any version.
void TNetParametresExportNotanet::LireChamps(IFormatter* f) {
  auto& p = Jeu<TParametresExportNotanet>();
  const TLecteurVieScolaire l{f};
  p.SetOptionExportMMNonCalculees(static_cast<TypeOptionExportMMNonCalculees>(l.OctetSur32()));
  p.SetOptionExportMMFacultative(l.Booleen());
}

void TNetParametresGEP::EcrireChamps(IFormatter* f) {
  const auto& p = Jeu<TParametresGEP>();
  f->EcrireBooleen(p.GetConformiteMEFSDepuisGEP());
  f->EcrireCardinal(p.GetNumeroServiceGEPAGenerer());
  f->EcrireBooleen(p.GetBaseCreeeAPartirDePROECO());
}

void TNetParametresGEP::LireChamps(IFormatter* f) {
  auto& p = Jeu<TParametresGEP>();
  const TLecteurVieScolaire l{f};
  p.SetConformiteMEFSDepuisGEP(l.Booleen());
  p.SetNumeroServiceGEPAGenerer(l.Cardinal());
  p.SetBaseCreeeAPartirDePROECO(l.Booleen());
  // Before version 22 a cardinal closes the block; it is consumed and dropped so that the stream
  // ends up behind the block's fields.
  if (LuAvant({22})) l.Cardinal();
}

// ---------------------------------------------------------------------------
// "PTA"

namespace {

// The fields an export to the school-life product and one to the digital
// workspace share, in their order.
template <class T>
void EcrireExportAutoPTA(IFormatter* f, const T& e) {
  // Export2012 and the closing canary are left to the caller, because the two kinds of export
  // record end differently.
  f->EcrireBooleen(e.Activer);
  f->EcrireCardinal(e.TypeModif);
  f->EcrireBooleen(e.ExportOnSave);
  f->EcrireBooleen(e.ExportPourTousEtabs);
  f->EcrireCardinal(e.HeureExport);
  f->EcrireBooleen(e.HeureFixe);
  f->EcrireReal(static_cast<double>(e.PeriodeExport));
}

// The mirror of EcrireExportAutoPTA: the same seven fields in the same order, the period
// travelling as a real number of days. The two must change together.
template <class T>
void LireExportAutoPTA(const TLecteurVieScolaire& l, T& e) {
  e.Activer = l.Booleen();
  e.TypeModif = static_cast<TypeModificationsExportAutoMv>(l.Cardinal());
  e.ExportOnSave = l.Booleen();
  e.ExportPourTousEtabs = l.Booleen();
  e.HeureExport = l.Cardinal();
  e.HeureFixe = l.Booleen();
  e.PeriodeExport = TypeDuree(l.Reel());
}

}  // namespace

void TNetParametresTachesAuto::EcrireChamps(IFormatter* f) {
  const auto& p = Jeu<TParametresTachesAuto>();
  // The record for false comes first, then the one for true, here and in the workspace exports;
  // LireChamps loops in the same order.
  for (bool LClientServeur : {false, true}) {
    const TypeExportAutoMalVero& e = p.GetParametresExportAutoMalVero(LClientServeur);
    EcrireExportAutoPTA(f, e);
    f->EcrireBooleen(e.Export2012);
    EcrireCanary(f);
  }
  for (bool LClientServeur : {false, true}) {
    EcrireExportAutoPTA(f, p.GetParametresExportAutoSocleEnt(LClientServeur));
    EcrireCanary(f);
  }
  const TypeParametresLectureAutoKiV& k = p.GetParametresLectureAutoKiV();
  // Follows directly the canary of the second workspace export. The reader takes that one inside
  // its loop and this one at the start of the automatic reading section.
  EcrireCanary(f);
  f->EcrireCardinal(static_cast<uint32_t>(k.FrequenceDActivation));
  f->EcrireReal(k.HeureImport);
  f->EcrireCardinal(k.IntervalleDImport);
  f->EcrireString(k.RepertoireDeLecture);
  // Writes all the dates of the array without a count, so its size is part of the format.
  for (double d : k.DateGenerationKiV) f->EcrireReal(d);
  f->EcrireCardinal(k.MessagesDAlerte);
  f->EcrireReal(k.DateTimeProchainImportAutoKiV);
  f->EcrireLongInt(static_cast<int32_t>(k.ImportAutomatiqueDe));
  f->EcrireBooleen(k.IgnorerGAEV);
  f->EcrireBooleen(k.ForcerAffectationRessources);
  f->EcrireBooleen(k.MisEnPause);
  // Two canaries on purpose: the first closes the automatic reading section, which the reader
  // skips before version 20, and the second is read for files of any version.
  EcrireCanary(f);
  EcrireCanary(f);
  const TypeInfoExportCasIdProduit& c = p.GetInfoExportCasIdProduit();
  f->EcrireBooleen(c.RechercheParIdProduit);
  // A single byte here, unlike the enumerations of this block that take 32 bits.
  f->EcrireByte(static_cast<uint8_t>(c.Destinataire));
  f->EcrireString(c.CodeRapprochement);
  f->EcrireString(c.UrlExport);
  f->EcrireBooleen(c.ExportAutoActif);
  EcrireCanary(f);
  // These records have no canary between them; one canary after the last closes the block.
  for (int32_t i = 0; i < CNombreExportsAutoICal; ++i) {
    const TypeParametresExportAutoICal& e =
        p.GetParametresExportAutoICal(static_cast<TypeExportAutoICal>(i));
    f->EcrireBooleen(e.Activer);
    f->EcrireBooleen(e.ExportOnSave);
    f->EcrireCardinal(e.HeureExport);
    f->EcrireBooleen(e.HeureFixe);
    f->EcrireReal(static_cast<double>(e.PeriodeExport));
  }
  EcrireCanary(f);
}

// Has to run before the workspace exports are read: the converter it registers receives the
// partner number that files before version 23 store with each of them.
void TNetParametresTachesAuto::InscrireConvertisseur() {
  InscrireConvertisseurVieScolaire<TConvertisseurParametresTachesAutoAvant23>(*this,
                                                                              LuAvant({23, 0, 0}));
}

void TNetParametresTachesAuto::LireChamps(IFormatter* f) {
  InscrireConvertisseur();
  auto& p = Jeu<TParametresTachesAuto>();
  const TLecteurVieScolaire l{f};
  const bool LAvant24 = LuAvant({24});
  for (bool LClientServeur : {false, true}) {
    TypeExportAutoMalVero e;
    LireExportAutoPTA(l, e);
    // A file before version 24 does not store this flag: it is taken as true and the canary comes
    // directly after the shared fields.
    e.Export2012 = LAvant24 ? true : l.Booleen();
    l.Canary();
    p.SetParametresExportAutoMalVero(LClientServeur, e);
  }
  if (LAvant24) {
    // Legacy task records, skipped: b byte, e 32 bits, r real, t string,
    // each record followed by a canary.
    const auto Ignorer = [&](const char* AChamps) {
      // For example, "beter" consumes a byte, a 32-bit value, a text, another 32-bit value and a
      // real, then the canary. A letter outside these four would consume nothing.
      for (const char* c = AChamps; *c; ++c) switch (*c) {
          case 'b':
            l.Octet();
            break;
          case 'e':
            l.Entier();
            break;
          case 'r':
            l.Reel();
            break;
          case 't':
            l.Texte();
            break;
        }
      l.Canary();
    };
    // Four records stand here in files before version 20, and six from version 20 to 23. Their
    // order matters because the field patterns differ.
    Ignorer("beter"), Ignorer("beter");
    Ignorer("beete"), Ignorer("beete");
    if (!LuAvant({20})) Ignorer("beter"), Ignorer("bretrbbb");
  }
  // The workspace exports: before [23] with the partner after each, and
  // absent below [16, 0, 2].
  const bool LAvant23 = LuAvant({23});
  // From version 23 on the section is present and the first test is enough. Below that, [16, 0, 2]
  // still has it, while a [16, 0, 1] file goes straight on and the set keeps its workspace
  // exports.
  if (!LAvant23 || TypeVersion(VersionLue(), 3) >= TypeVersion{16, 0, 2}) {
    auto LConvertisseur = LAvant23 ? ConvertisseurVieScolaire<IValeursTachesAutoAvant23>(
                                         *this, CNomConvertisseurTachesAutoAvant23)
                                   : nullptr;
    for (bool LClientServeur : {false, true}) {
      TypeExportAutoSocleEnt e;
      LireExportAutoPTA(l, e);
      if (LAvant23) {
        // The partner sits between the shared fields and the canary, so it is read even when no
        // converter is there to take it.
        const uint32_t LPartenaire = l.Cardinal();
        if (LConvertisseur) LConvertisseur->SetPartenaireSocleEnt(LClientServeur, LPartenaire);
      }
      l.Canary();
      p.SetParametresExportAutoSocleEnt(LClientServeur, e);
    }
  }
  // A file before version 20 has no automatic reading section; the next value to read is then the
  // canary behind this block of code.
  if (!LuAvant({20})) {
    const bool LAvant21 = LuAvant({21});
    TypeParametresLectureAutoKiV k;
    l.Canary();
    k.FrequenceDActivation = static_cast<TypeFrequenceDActivation>(l.Cardinal());
    k.HeureImport = l.Reel();
    k.IntervalleDImport = l.Cardinal();
    k.RepertoireDeLecture = l.Texte();
    // Version 20 gives 7 dates, versions 21 and 22 give 8. The entries that are not read keep the
    // value they have in a new TypeParametresLectureAutoKiV.
    const int32_t LDates = LAvant21   ? KDatesGenerationKiVAvant21
                           : LAvant23 ? KDatesGenerationKiVAvant23
                                      : CNombreDatesGenerationKiV;
    for (int32_t i = 0; i < LDates; ++i) k.DateGenerationKiV[static_cast<size_t>(i)] = l.Reel();
    // The value is present in each version read here and must be consumed, but before version 24
    // it is not used and the set of alert messages starts empty.
    const uint32_t LMessages = l.Cardinal();
    k.MessagesDAlerte = LAvant24 ? 0 : static_cast<TypeEnsembleMessagesDAlerte>(LMessages);
    k.DateTimeProchainImportAutoKiV = l.Reel();
    k.ImportAutomatiqueDe = static_cast<TypeImportAutomatique>(l.OctetSur32());
    // The flags grew one at a time: none in version 20, IgnorerGAEV in 21 and 22,
    // ForcerAffectationRessources added in 23 and MisEnPause in 24. Those not read keep their
    // initial value in k.
    if (!LAvant21) {
      k.IgnorerGAEV = l.Booleen();
      if (!LAvant23) k.ForcerAffectationRessources = l.Booleen();
      if (!LAvant24) k.MisEnPause = l.Booleen();
    }
    l.Canary();
    p.SetParametresLectureAutoKiV(k);
  }
  // Read outside the version test above, because files with and without the automatic reading
  // section both have it. For a file before version 21 it is the last value of the block.
  l.Canary();
  if (LuAvant({21})) return;
  TypeInfoExportCasIdProduit c;
  c.RechercheParIdProduit = l.Booleen();
  c.Destinataire = static_cast<TypeDestExportCasIdProduit>(l.Octet());
  c.CodeRapprochement = l.Texte();
  c.UrlExport = l.Texte();
  c.ExportAutoActif = l.Booleen();
  l.Canary();
  p.SetInfoExportCasIdProduit(c);
  // A version 21 file ends with the canary just read; the calendar exports begin with version 22.
  if (LuAvant({22})) return;
  for (int32_t i = 0; i < CNombreExportsAutoICal; ++i) {
    TypeParametresExportAutoICal e;
    e.Activer = l.Booleen();
    e.ExportOnSave = l.Booleen();
    e.HeureExport = l.Cardinal();
    e.HeureFixe = l.Booleen();
    e.PeriodeExport = TypeDuree(l.Reel());
    // Periods are in days, so the floor is about 0.083. A stored hour (about 0.042) is raised to
    // two hours, and three hours (0.125) stay as they are. EcrireChamps applies no floor: a
    // shorter period set in memory is written as it is and raised at the next read.
    if (e.PeriodeExport.ComparerAvec(KPeriodeMinimaleICal) < 0)
      e.PeriodeExport = TypeDuree(KPeriodeMinimaleICal);
    p.SetParametresExportAutoICal(static_cast<TypeExportAutoICal>(i), e);
  }
  l.Canary();
}

}  // namespace tessaron
