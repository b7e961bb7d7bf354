// The persisted parameter blocks, their older layouts and the raw copy of
// the archive and backup blocks.
#include "school/base/ParametresBaseNebrixPersistes.h"

#include "database/NetBase.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Flux.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/interfaces/timetable/ServiceSco_Recreation.h"
#include "service/application/ApplicationMinAffichageMessage.h"

namespace tessaron {

// The older grid stores only a flag and a place for a recess, so the two recesses made from it
// take their names from these texts.
TS_RESOURCESTRING(RS_RecreationDuMatin, u"Récréation du matin");
TS_RESOURCESTRING(RS_RecreationDeLApresMidi, u"Récréation de l'après-midi");

namespace {

// 364 integers for one lunch service, 1456 for the four. They are read and dropped so that the
// fields behind them are found at their place.
constexpr int32_t KValeursJourDemiPensionAvant24 = 52 * 7;  // per lunch service, skipped

// A recess of an older grid, through the base's recess service; any failure
// (no service, place taken) leaves the base without it.
void CreerRecreationGrilleAvant24(TBaseXiSco* ABase, const UString& ALibelle, uint32_t APlace,
                                  bool AActive, TypeOrigineCreationRecre AOrigine) {
  // The caller has already read the flag and the place, so an exception swallowed here does not
  // disturb the stream and the rest of the grid can still be read.
  try {
    if (IPtr<IServiceRecreation> s = Service<IServiceRecreation>(ABase)) {
      uint32_t LNumero = 0;
      s->Creer(ALibelle, APlace, AActive, AOrigine, LNumero);
    }
  } catch (const std::exception&) {
  }
}

}  // namespace

// Adds neither a length nor a canary around the set's body; the reader relies on the persistence
// format to know where the body ends.
void EcrireParametresPersistes(TParametresBase& AJeu, IFormatter* AFormatter) {
  TFSPersistanceParametresBase::Instance()->Serialiser(static_cast<IFSTout*>(&AJeu), AFormatter);
}

void LireParametresPersistes(TParametresBase& AJeu, IFormatter* AFormatter) {
  TFSPersistanceParametresBase::Instance()->Deserialiser(static_cast<IFSTout*>(&AJeu), AFormatter);
}

void TNetParametresBaseNebrixPersistes::EcrireChamps(IFormatter* f) {
  EcrireParametresPersistes(Jeu<TParametresBase>(), f);
}

// With the default empty threshold, the persistence format reads files of any version. With a
// threshold of [24], a file of version 22 goes to LireAncienneDisposition and a file of version 24
// to LireParametresPersistes.
void TNetParametresBaseNebrixPersistes::LireChamps(IFormatter* f) {
  auto& p = Jeu<TParametresBase>();
  const TypeVersion LSeuil = SeuilAncienneDisposition();
  if (!LSeuil.EstVide() && LuAvant(LSeuil))
    LireAncienneDisposition(f);
  else
    LireParametresPersistes(p, f);
}

// ---------------------------------------------------------------------------

void TNetParametresGrille::LireAncienneDisposition(IFormatter* f) {
  // The layout is purely positional: each read moves the stream, so a read left out or moved
  // shifts all the fields behind it. The canaries between the groups must be consumed at exactly
  // these points.
  auto& p = Jeu<TParametresGrille>();
  p.SetSequencesParJour(LireCardinalBloc(f));
  p.SetPlacesParSequence(LireCardinalBloc(f));
  p.SetDureeSequence(TypeDuree(LireReelBloc(f)));
  p.SetPremierJourSemaine(LireCardinalBloc(f));
  VerifierCanary(f);
  for (int32_t j = 0; j < 7; ++j) p.SetJoursOuvres(j, LireBooleenBloc(f));
  VerifierCanary(f);
  p.SetJourneeContinue(LireBooleenBloc(f));
  VerifierCanary(f);
  p.SetActivationDemiPension(LireBooleenBloc(f));
  p.SetActivationRepartitionDemiPension(LireBooleenBloc(f));
  p.SetDebutDemiPension(LireCardinalBloc(f));
  p.SetFinDemiPension(LireCardinalBloc(f));
  // For one service the order is start, end, headcount, the 364 dropped values, then the active
  // flag.
  for (int32_t s = 0; s < 4; ++s) {
    p.SetDebutServiceDemiPension(s, LireCardinalBloc(f));
    p.SetFinServiceDemiPension(s, LireCardinalBloc(f));
    p.SetEffectifServiceDemiPension(s, LireCardinalBloc(f));
    for (int32_t i = 0; i < KValeursJourDemiPensionAvant24; ++i) LireEntierBloc(f);
    p.SetServiceDemiPensionActif(s, LireBooleenBloc(f));
  }
  VerifierCanary(f);
  for (int32_t j = 0; j < 7; ++j) p.SetJoursConcernesDemiPension(j, LireBooleenBloc(f));
  VerifierCanary(f);
  // Places compared in 64 bits: the stored counts are the file's.
  const uint64_t LPlacesParJour =
      uint64_t{p.GetSequencesParJour()} * uint64_t{p.GetPlacesParSequence()};
  struct TypeRecreationLue {
    const TChaineRessource* Libelle;
    TypeOrigineCreationRecre Origine;
  };
  // The order of this list is the order of the two recesses in the file: morning, then afternoon.
  for (const TypeRecreationLue& r :
       {TypeRecreationLue{&RS_RecreationDuMatin, OCR_Matin},
        TypeRecreationLue{&RS_RecreationDeLApresMidi, OCR_ApresMidi}}) {
    // Flag and place are both read before the range test, so a rejected recess still leaves the
    // stream at the next field. With 8 sequences of 2 places the limit is 16: place 16 is
    // accepted, place 17 creates nothing.
    const bool LActive = LireBooleenBloc(f);
    const uint32_t LPlace = LireCardinalBloc(f);
    if (LPlace <= LPlacesParJour)
      CreerRecreationGrilleAvant24(GetBaseXiSco(), Charger(*r.Libelle), LPlace, LActive, r.Origine);
  }
  VerifierCanary(f);
  for (int32_t d = 0; d < 2; ++d)
    for (int32_t j = 0; j < 7; ++j) p.SetJoursLibres(d, j, LireBooleenBloc(f));
  VerifierCanary(f);
  p.SetAvecHeuresPleinesApresMidi(LireBooleenBloc(f));
  VerifierCanary(f);
  p.SetGrilleImposeeparKIV(LireBooleenBloc(f));
  // In a file before version 20 the block ends with the previous flag, and the set keeps the
  // half-day place it already had.
  if (!LuAvant({20, 0, 0, 0})) {
    VerifierCanary(f);
    p.SetPlaceDemiJourneeAbsence(LireCardinalBloc(f));
  }
}

void TNetParametresAnnee::LireAncienneDisposition(IFormatter* f) {
  auto& p = Jeu<TParametresAnnee>();
  p.SetPremiereDate(TDateTime(LireReelBloc(f)));
  p.SetDerniereDate(TDateTime(LireReelBloc(f)));
  p.SetNombreSemaines(LireCardinalBloc(f));
  VerifierCanary(f);
  // All the week sets are read before one is applied, because the choice depends on them together:
  // a single non-empty one makes the first three replace those of the set, empty ones included.
  TypeDomainesFrequences LDomaines{};
  bool LTousVides = true;
  for (auto& d : LDomaines) {
    // Read as raw memory, so the size and layout of TypeDomaine belong to the file format.
    f->LireOctets(&d, sizeof(TypeDomaine));
    LTousVides = LTousVides && d.EstVide();
  }
  if (!LTousVides)
    for (int32_t i = 0; i < 3; ++i) p.SetDomaineFrequence(i, LDomaines[static_cast<size_t>(i)]);
  VerifierCanary(f);
  p.SetCouleurFrequence(1, LireEntierBloc(f));
  p.SetCouleurFrequence(2, LireEntierBloc(f));
  // Two further integers follow the colours of frequencies 1 and 2; they are consumed without
  // being kept.
  LireEntierBloc(f);
  LireEntierBloc(f);
  VerifierCanary(f);
  p.SetFrequencesActives(LireBooleenBloc(f));
  // Two canaries stand side by side here with no field between them, and both have to be read.
  VerifierCanary(f);
  VerifierCanary(f);
  // Such a file still holds the six dates. They are read to keep the position, then the set works
  // out its own period ends, after the year's first and last dates have been set above.
  if (ProduitLu() == PCV_KIV && LuAvant({22})) {
    for (int32_t i = 0; i < 6; ++i) LireReelBloc(f);
    VerifierCanary(f);
    p.InitialiserDatesPeriodesNotation();
  } else {
    for (int32_t i = 0; i < 6; ++i) p.SetDateFinPeriodeNotation(i, TDateTime(LireReelBloc(f)));
    VerifierCanary(f);
  }
  VerifierCanary(f);
  p.SetDateNotationDebut(TDateTime(LireReelBloc(f)));
  VerifierCanary(f);
  p.SetDateNotationFin(TDateTime(LireReelBloc(f)));
  VerifierCanary(f);
  p.SetAnneeScolaire(LireTexteBloc(f));
}

void TNetParametresImpression::LireAncienneDisposition(IFormatter* f) {
  auto& p = Jeu<TParametresImpression>();
  p.SetImprimerMoyenneGenerale(LireBooleenBloc(f));
  p.SetAlarmeSurNombrePages(LireBooleenBloc(f));
  p.SetSeuilAlarmeNombrePages(LireCardinalBloc(f));
  VerifierCanary(f);
  p.SetImprimerAnnotationServiceReleve(LireBooleenBloc(f));
  // The main service comes before the sub-service, each with its options packed in one cardinal
  // that CardinalEnEnsemble unpacks.
  for (auto g : {TypeGenreServiceReleve::ServiceReleve, TypeGenreServiceReleve::SousServiceReleve})
    p.SetOptionsImpressionServiceReleve(
        g, TMethodesOptionsImpressionServiceReleve::CardinalEnEnsemble(LireCardinalBloc(f)));
  VerifierCanary(f);
  VerifierCanary(f);
  p.SetImprimerAnnotationServiceBulletin(LireBooleenBloc(f));
  for (auto g : {TypeGenreServiceBulletin::Service, TypeGenreServiceBulletin::SousService})
    p.SetOptionsImpressionServiceBulletin(
        g, TMethodesOptionsImpressionServiceBulletin::CardinalEnEnsemble(LireCardinalBloc(f)));
  VerifierCanary(f);
}

void TNetParametresPrevisionnel::LireAncienneDisposition(IFormatter* f) {
  auto& p = Jeu<TParametresPrevisionnel>();
  // This layout has no canary, so a shift between two of the nine reads would go unnoticed here.
  p.SetCalculParClassePrev(LireBooleenBloc(f));
  p.SetColsMasquees(TMethodesOptionsColService::CardinalEnEnsemble(LireCardinalBloc(f)));
  p.SetDateDerniereRecup(TDateTime(LireReelBloc(f)));
  p.SetAffecterServicesSansDiscipline(LireBooleenBloc(f));
  p.SetTenirCompteIndisposRepartition(LireBooleenBloc(f));
  p.SetValeurTotalDGH(LireReelBloc(f));
  p.SetValeurTotalHS(LireReelBloc(f));
  p.SetNombreElevesParClasseParDefaut(LireCardinalBloc(f));
  p.SetNombreElevesParGroupeParDefaut(LireCardinalBloc(f));
}

// Looks at the last character alone: "Gr#" becomes "Gr&#", but "G#r" is returned unchanged. It
// must run once per text, since a second pass would turn "Gr&#" into "Gr&&#".
UString CorrigerFinTexteRessourcesAvant22(const UString& ATexte) {
  // back() on an empty string is undefined, so the empty text leaves first.
  if (ATexte.empty()) return ATexte;
  const char16_t c = ATexte.back();
  if (c != u'#' && c != u'&') return ATexte;
  UString LTexte = ATexte;
  LTexte.insert(LTexte.size() - 1, 1, u'&');
  return LTexte;
}

void TNetParametresRessources::LireAncienneDisposition(IFormatter* f) {
  auto& p = Jeu<TParametresRessources>();
  const bool LAvant22 = LuAvant({22});
  // Used for the standard prefix and the doubled parts' suffix; the other texts of the block, the
  // group suffix included, are taken as stored.
  const auto LireCorrige = [&] {
    const UString t = LireTexteBloc(f);
    return LAvant22 ? CorrigerFinTexteRessourcesAvant22(t) : t;
  };
  p.SetPrefixerPartieAvecClasse(LireBooleenBloc(f));
  p.SetPrefixerPartieAvecMatiere(LireBooleenBloc(f));
  p.SetPrefixePartieStd(LireCorrige());
  // A text that the set does not receive, read to reach the part names.
  LireTexteBloc(f);
  for (auto g : {partieFille, partieGarcon, partie1Tiers, partie2Tiers})
    p.SetNomPartiePredefini(g, LireTexteBloc(f));
  for (auto g : {partitionDedoublement, partitionUnTiersDeuxTiers, partitionGarconsFilles,
                 partitionArbitraire})
    p.SetNomPartitionPredefini(g, LireTexteBloc(f));
  p.SetPrefixerPartiesDblAvecClasse(LireBooleenBloc(f));
  p.SetSuffixePartiesDbl(LireCorrige());
  VerifierCanary(f);
  // One byte per rank, so the constant CNombreRangsNommageGroupe is part of this older layout:
  // another value would shift the two fields behind the loop.
  for (int32_t r = 0; r < CNombreRangsNommageGroupe; ++r)
    p.SetPaternNomGroupe(static_cast<TypeRangNommageGroupe>(r),
                         static_cast<TEnumOptionsNomGroupe>(LireOctetBloc(f)));
  p.SetSuffixeNomGroupe(LireTexteBloc(f));
  VerifierCanary(f);
  p.SetValeurQuotiteProfesseurParDefaut(LireReelBloc(f));
}

// ---------------------------------------------------------------------------

void TCustomNetParametresSauvegardeArchivage::EcrireChamps(IFormatter* f) {
  // The kept bytes take precedence over the set, and this path does not even need a set.
  if (!FOctetsLus.empty()) {
    f->EcrireOctets(FOctetsLus.data(), static_cast<int32_t>(FOctetsLus.size()));
    return;
  }
  auto* p = GetParametres();
  if (!p) throw EInvalidOperation(u"Bloc de paramètres sans jeu : " + GetNom());
  EcrireParametresPersistes(*p, f);
}

void TCustomNetParametresSauvegardeArchivage::LireChamps(IFormatter* f) {
  auto* p = GetParametres();
  if (!p) throw EInvalidOperation(u"Bloc de paramètres sans jeu : " + GetNom());
  TStream* LFlux = f->GetFlux();
  // When the option is off, or there is no stream to rewind, the set is only decoded. Clearing the
  // bytes of an earlier read makes the next write take the set again.
  if (!OptionsCommunProduits().sauvegardeserveur.changementinterdit || !LFlux) {
    LireParametresPersistes(*p, f);
    FOctetsLus.clear();
    return;
  }
  // The length of the body is known only once it has been decoded. If decoding moves the stream
  // from 100 to 340, the 240 bytes are read again from 100, which brings the stream back to 340
  // for the next block.
  const int64_t LDebut = LFlux->GetPosition();
  LireParametresPersistes(*p, f);
  const int64_t LTaille = LFlux->GetPosition() - LDebut;
  // The same bytes again, as the set just read them.
  LFlux->SetPosition(LDebut);
  std::vector<uint8_t> LOctets(static_cast<size_t>(LTaille));
  // A body of zero bytes leaves the vector empty, which EcrireChamps treats as nothing kept: it
  // then writes the set.
  if (LTaille > 0) f->LireOctets(LOctets.data(), static_cast<int32_t>(LTaille));
  FOctetsLus = std::move(LOctets);
}

}  // namespace tessaron
