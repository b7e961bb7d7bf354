#include "school/tasks/ExportEmploiDuTempsVersENT.h"

#include <algorithm>
#include <cmath>

#include "database/FichierReseau.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CvPath.h"
#include "school/base/BaseXiSco.h"
#include "school/exchange/CleCryptageExport.h"
#include "school/exchange/ExportEmploiDuTempsVersENT.h"
#include "school/model/settings/ParametresTachesAuto.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/tasks/ExportDBFVersSocleENT.h"
#include "school/tasks/ProgrammationTache.h"
#include "service/http/RequeteHttpThreadSecondaire.h"

namespace tessaron {

namespace {

constexpr const char16_t* KCategorieENTTache = u"Base";
constexpr uint32_t KMinutesParJourENT = 1440;

bool LettresEtChiffresENT(UStringView t) {
  return !t.empty() && std::all_of(t.begin(), t.end(), [](char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
  });
}

void JournaliserENT(IJournauxEvenements* AJournaux, bool AAnomalie, const UString& AMessage,
                    const UString& ATitre) {
  try {
    IPtr<IJournauxEvenements> j =
        AJournaux ? IPtr<IJournauxEvenements>(AJournaux) : GetJournauxEvenements();
    if (j)
      j->AjouterEvenement(KCategorieENTTache, AAnomalie ? u"Anomalie" : u"Informations", 1,
                          AMessage, ATitre);
  } catch (const std::exception&) {
    // A journal that cannot be written stops no export.
  }
}

uint32_t EtablissementLuENT(TBaseXiSco* ABase, int64_t AEtablissement) {
  return AEtablissement == KTousEtablissementsENT
             ? ABase->XiEtablissementBase()->GetNumeroEtablissementPrincipal()
             : uint32_t(AEtablissement);
}

UString UAIENT(TBaseXiSco* ABase, uint32_t AEtablissementBase) {
  const TypeEtablissementBase* eb =
      ABase->XiEtablissementBase()->TrouverArticle(AEtablissementBase);
  const TypeEtablissement* e =
      eb ? ABase->XiEtablissement()->TrouverArticle(eb->NumeroEtablissement) : nullptr;
  return e ? e->NumeroRNE : UString();
}

// The bytes in AFichier, written beside it and put in its place.
void EcrireFichierENT(const UString& AFichier, const std::vector<uint8_t>& AOctets) {
  const UString LTemporaire = AFichier + u".~tmp";
  try {
    IPtr<TFichierReseau> f =
        TFichierReseau::CreerTemporaire(LTemporaire, GOF_LectureEcritureExclusive, {});
    if (f->GetFlux()->Write(AOctets.data(), int64_t(AOctets.size())) != int64_t(AOctets.size()))
      throw EWriteError(u"Erreur d'écriture du flux");
    f->RemplacerFichier(AFichier, nullptr);
  } catch (...) {
    SystemeFichiers().Supprimer(VersUtf8(LTemporaire));
    throw;
  }
}

// The container written as the file of the partner and the establishment
// in AChemin; false, journalled, when the name is unfit or the container
// empty.
bool EcrireConteneurENT(TBaseXiSco* ABase, IJournauxEvenements* AJournaux,
                        TypeSocleEntPartenaire APartenaire, int64_t AEtablissement, bool AAvecUAI,
                        const UString& AChemin, const std::vector<uint8_t>& AOctets) {
  const UString LPartenaire = TCleCryptageExport::GetNomPartenaireENT(APartenaire);
  const UString LUAI =
      AAvecUAI ? UAIENT(ABase, EtablissementLuENT(ABase, AEtablissement)) : UString();
  const UString LNom =
      NomFichierExportENT(LPartenaire, AAvecUAI ? UStringView(LUAI) : UStringView());
  if (LNom.empty() || (AAvecUAI && LUAI.empty())) {
    JournaliserENT(AJournaux, true, Format(RS_ENTNomFichierInvalide, {LPartenaire + u" " + LUAI}),
                   Charger(RS_ENTTitreExportAuto));
    return false;
  }
  if (AOctets.empty()) {
    JournaliserENT(AJournaux, true, Charger(RS_ENTConteneurVide), Charger(RS_ENTTitreExportAuto));
    return false;
  }
  const UString LFichier = TPath::Make(AChemin, LNom);
  EcrireFichierENT(LFichier, AOctets);
  JournaliserENT(AJournaux, false, Format(RS_ENTExportReussi, {LFichier}),
                 Charger(RS_ENTTitreExportAuto));
  return true;
}

}  // namespace

UString NomFichierExportENT(UStringView ANomPartenaire, UStringView AUAI) {
  if (!LettresEtChiffresENT(ANomPartenaire) || (!AUAI.empty() && !LettresEtChiffresENT(AUAI)))
    return {};
  UString r = u"Kiv_To_" + UString(ANomPartenaire);
  if (!AUAI.empty()) r += u"_" + UString(AUAI);
  return r + u".xml";
}

bool TExportManuelEmploiDuTempsVersENT::ExporterXmlV2(
    TBaseXiSco* ABase, TypeSocleEntPartenaire APartenaire, TDateTime ADate, int64_t AEtablissement,
    const UString& ADestination, bool AEstUrl, TGestionnaireInvocateursMultiples* AGestionnaire) {
  const bool LAvecUAI = AEtablissement != KTousEtablissementsENT;
  const int64_t LEtablissement = EtablissementLuENT(ABase, AEtablissement);
  if (AEstUrl) {
    TypeExportationSocleEnt r;
    r.SocleEntPartenaire = APartenaire;
    r.SocleEntDestination = TSED_Url;
    r.UrlExportationSocleEnt = ADestination;
    return Nouveau<TServiceExportEmploiDuTempsVersENT>(ABase, AGestionnaire)
        ->Transmettre(r, ADate, LEtablissement);
  }
  return EcrireConteneurENT(
      ABase, nullptr, APartenaire, LEtablissement, LAvecUAI, ADestination,
      TExportEmploiDuTempsVersENT::ExporterEtChiffrer(ABase, APartenaire, ADate, LEtablissement));
}

std::vector<uint8_t> TExportAutomatiqueEmploiDuTempsVersENT::ExporterEtChiffrer(
    TBaseXiSco* ABase, int64_t AEtablissement) {
  const TypeEtablissementBase* eb =
      ABase->XiEtablissementBase()->TrouverArticle(EtablissementLuENT(ABase, AEtablissement));
  const TypeSocleEntPartenaire LPartenaire =
      eb ? eb->ExportationSocleENT.SocleEntPartenaire : TypeSocleEntPartenaire(TSEP_Aucun);
  if (LPartenaire == TSEP_Aucun) throw Exception(Charger(RS_ENTCleNonDefinie));
  return TExportEmploiDuTempsVersENT::ExporterEtChiffrer(
      ABase, LPartenaire, MaintenantTachesPlanifiees(), AEtablissement);
}

// ---------------------------------------------------------------------------

TServiceExportEmploiDuTempsVersENT::TServiceExportEmploiDuTempsVersENT(
    TBaseXiSco* ABase, TGestionnaireInvocateursMultiples* AGestionnaire,
    IPtr<IJournauxEvenements> AJournaux)
    : TServiceRequeteHttpThreadSecondaireBaseXi(ABase, AGestionnaire),
      FJournaux(std::move(AJournaux)) {}

bool TServiceExportEmploiDuTempsVersENT::Transmettre(const TypeExportationSocleEnt& AReglages,
                                                     TDateTime ADate, int64_t AEtablissement) {
  auto* b = dynamic_cast<TBaseXiSco*>(GetBase());
  if (!b) return false;
  const UString& LUrl = AReglages.UrlExportationSocleEnt;
  if (!EstUneAdresseHttpDeServiceWebExport(LUrl)) {
    JournaliserENT(FJournaux.get(), true, Format(RS_ENTEchecTransmission, {LUrl}),
                   Charger(RS_ENTTitreTransmission));
    return false;
  }
  std::vector<uint8_t> LOctets = TExportEmploiDuTempsVersENT::ExporterEtChiffrer(
      b, AReglages.SocleEntPartenaire, ADate, AEtablissement);
  if (LOctets.empty()) {
    JournaliserENT(FJournaux.get(), true, Charger(RS_ENTConteneurVide),
                   Charger(RS_ENTTitreTransmission));
    return false;
  }
  SetThread(std::make_unique<TThreadRequeteHttp>(
      LUrl, std::move(LOctets), u"Content-Type: application/xml; charset=\"utf-8\"", u"POST"));
  Demarrer();
  return true;
}

bool TServiceExportEmploiDuTempsVersENT::TransmettrePourEtablissement(int64_t AEtablissement) {
  auto* b = dynamic_cast<TBaseXiSco*>(GetBase());
  if (!b) return false;
  const TypeEtablissementBase* eb =
      b->XiEtablissementBase()->TrouverArticle(EtablissementLuENT(b, AEtablissement));
  return Transmettre(eb ? eb->ExportationSocleENT : TypeExportationSocleEnt{},
                     MaintenantTachesPlanifiees(), AEtablissement);
}

void TServiceExportEmploiDuTempsVersENT::Traiter(const std::vector<uint8_t>&, const UString&,
                                                 std::exception_ptr AException) {
  SetBase(nullptr);
  if (!AException) return;
  UString LTexte;
  try {
    std::rethrow_exception(AException);
  } catch (const Exception& e) {
    LTexte = e.Message();
  } catch (const std::exception& e) {
    LTexte = DepuisUtf8(e.what());
  } catch (...) {
    LTexte = u"?";
  }
  JournaliserENT(FJournaux.get(), true, Format(RS_ENTEchecTransmission, {LTexte}),
                 Charger(RS_ENTTitreTransmission));
}

// ---------------------------------------------------------------------------

TypeExportAutoSocleEnt TTacheExportEmploiDuTempsVersENT::ParametresParDefaut() {
  TypeExportAutoSocleEnt p;
  p.Activer = false;
  p.TypeModif = 0x0F;
  p.ExportOnSave = false;
  p.ExportPourTousEtabs = false;
  p.HeureExport = 480;
  p.HeureFixe = true;
  p.PeriodeExport = TypeDuree(1.0);
  return p;
}

TypeExportAutoSocleEnt TTacheExportEmploiDuTempsVersENT::ParametresValides(
    const TypeExportAutoSocleEnt& AParametres) {
  if (AParametres.HeureExport >= KMinutesParJourENT ||
      AParametres.PeriodeExport.ComparerAvec(1.0) > 0 ||
      std::isnan(AParametres.PeriodeExport.FValeur) || !(AParametres.PeriodeExport.FValeur > 0))
    return ParametresParDefaut();
  return AParametres;
}

TTacheExportEmploiDuTempsVersENT::TTacheExportEmploiDuTempsVersENT(
    TBaseXiSco* ABase, IPtr<INotificationChgtKIV> ANotification,
    IPtr<IJournauxEvenements> AJournaux, bool AParBoucleServices,
    TGestionnaireInvocateursMultiples* AGestionnaire)
    : TCustomTachePlanifiee(AParBoucleServices),
      FBase(ABase),
      FNotification(std::move(ANotification)),
      FJournaux(std::move(AJournaux)),
      FGestionnaire(AGestionnaire) {
  Programmer(ParametresParDefaut());
}

void TTacheExportEmploiDuTempsVersENT::Programmer(const TypeExportAutoSocleEnt& AParametres) {
  FParametres = ParametresValides(AParametres);
  SetActive(false);
  SetDebut(MaintenantTachesPlanifiees());
  ProgrammerTacheExport(*this, FParametres.Activer, FParametres.HeureFixe, FParametres.HeureExport,
                        FParametres.PeriodeExport);
}

void TTacheExportEmploiDuTempsVersENT::Reprogrammer() {
  Programmer(FBase && FBase->ParametresTachesAuto()
                 ? FBase->ParametresTachesAuto()->GetParametresExportAutoSocleEnt(true)
                 : ParametresParDefaut());
}

void TTacheExportEmploiDuTempsVersENT::Journaliser(bool AAnomalie, const UString& AMessage) {
  JournaliserENT(FJournaux.get(), AAnomalie, AMessage, Charger(RS_ENTTitreExportAuto));
}

TypeExportationSocleEnt TTacheExportEmploiDuTempsVersENT::Reglages(int64_t AEtablissement) {
  const TypeEtablissementBase* eb =
      FBase->XiEtablissementBase()->TrouverArticle(EtablissementLuENT(FBase, AEtablissement));
  return eb ? eb->ExportationSocleENT : TypeExportationSocleEnt{};
}

void TTacheExportEmploiDuTempsVersENT::ExporterXml(int64_t AEtablissement) {
  try {
    const TypeExportationSocleEnt s = Reglages(AEtablissement);
    if (s.SocleEntDestination == TSED_Chemin && !s.CheminExportationSocleEnt.empty()) {
      EcrireConteneurENT(
          FBase, FJournaux.get(), s.SocleEntPartenaire, AEtablissement, true,
          s.CheminExportationSocleEnt,
          TExportAutomatiqueEmploiDuTempsVersENT::ExporterEtChiffrer(FBase, AEtablissement));
    } else if (s.SocleEntDestination == TSED_Url && !s.UrlExportationSocleEnt.empty()) {
      Nouveau<TServiceExportEmploiDuTempsVersENT>(FBase, FGestionnaire, FJournaux)
          ->TransmettrePourEtablissement(AEtablissement);
    }
  } catch (const Exception& e) {
    Journaliser(true, Format(RS_ENTEchecExportAuto, {e.Message()}));
    throw;
  }
}

bool TTacheExportEmploiDuTempsVersENT::ExporterAncien(int64_t AEtablissement,
                                                      const UString& AChemin,
                                                      TypeSocleEntPartenaire APartenaire) {
  if (AChemin.empty()) {
    Journaliser(true, Charger(RS_ENTCheminNonDefini));
    return false;
  }
  TExportation x(FBase, TypeModeImportExport::ExportDBase);
  x.DefinirEtablissement(AEtablissement);
  x.FFileOrPathToExport = AChemin;
  x.FSocleEntPartenaire = APartenaire;
  x.FDestinationExport = TypeDestinationExport::DE_SocleENT;
  return x.Exporter(false, false);
}

bool TTacheExportEmploiDuTempsVersENT::ChangementSignale(INotificationChgtKIV* ANotification) {
  if (!ANotification) return false;
  for (uint8_t k = 0; k < 4; ++k)
    if ((FParametres.TypeModif & (1u << k)) != 0 &&
        ANotification->EstChangementMarque(k, CConsommateurExportSocleEnt))
      return true;
  return false;
}

void TTacheExportEmploiDuTempsVersENT::Executer() {
  Reprogrammer();
  if (!FParametres.Activer || !FBase) return;
  IPtr<INotificationChgtKIV> LMarques = FNotification ? FNotification : GetNotificationChgtKIV();
  bool LAncienReussi = true;
  std::exception_ptr LEchecXml;
  auto Xml = [&](int64_t AEtablissement) {
    try {
      ExporterXml(AEtablissement);
    } catch (...) {
      if (!LEchecXml) LEchecXml = std::current_exception();
    }
  };
  if (FParametres.ExportPourTousEtabs) {
    const TypeExportationSocleEnt s = Reglages(KTousEtablissementsENT);
    if (TCleCryptageExport::GetModeExportPourENT(s.SocleEntPartenaire) == MET_XMLV2) {
      Xml(KTousEtablissementsENT);
    } else if (ChangementSignale(LMarques.get())) {
      LAncienReussi =
          ExporterAncien(KTousEtablissementsENT, s.CheminExportationSocleEnt, s.SocleEntPartenaire);
      if (LAncienReussi && LMarques) LMarques->EffacerMarques(CConsommateurExportSocleEnt);
    }
  } else {
    const bool LSignale = ChangementSignale(LMarques.get());
    std::vector<uint32_t> LEtablissements = FBase->XiEtablissementBase()->GetNumerosArticles();
    std::sort(LEtablissements.begin(), LEtablissements.end());
    for (uint32_t n : LEtablissements) {
      const TypeExportationSocleEnt s = Reglages(n);
      if (s.SocleEntDestination != TSED_Chemin || s.CheminExportationSocleEnt.empty()) continue;
      if (TCleCryptageExport::GetModeExportPourENT(s.SocleEntPartenaire) == MET_XMLV2)
        Xml(n);
      else if (LSignale && !ExporterAncien(n, s.CheminExportationSocleEnt, s.SocleEntPartenaire))
        LAncienReussi = false;
    }
    if (LAncienReussi && LMarques) LMarques->EffacerMarques(CConsommateurExportSocleEnt);
  }
  if (LEchecXml) std::rethrow_exception(LEchecXml);
}

}  // namespace tessaron
