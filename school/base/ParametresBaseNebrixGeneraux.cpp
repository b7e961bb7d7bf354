// The layouts of "PROP", "PCF", "MON" and "PID", current and older.
#include "school/base/ParametresBaseNebrixGeneraux.h"

#include <cmath>
#include <memory>
#include <vector>

#include "database/DictionnaireConvertisseurs.h"
#include "database/DisqueVolumeInformations.h"
#include "database/NetBase.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/Image.h"
#include "invocation/Ressources.h"
#include "school/base/BaseXiSco.h"
#include "school/base/CarteIdentiteSco.h"
#include "school/base/ConvertisseursParametresAnciens.h"
#include "school/base/EntetesBaseSco.h"
#include "school/interfaces/life/ServiceSco_Signature.h"
#include "school/model/settings/HorlogeModele.h"

namespace tessaron {

TS_RESOURCESTRING(RS_NumeroModeMonoposteInexistant, u"Le Numero du mode n'existe pas");
TS_RESOURCESTRING(RS_SignatureIdentite1, u"Signature 1");
TS_RESOURCESTRING(RS_SignatureIdentite2, u"Signature 2");
TS_RESOURCESTRING(RS_CompteParametresIncorrect,
                  u"Nombre d'éléments incorrect (%d) dans les paramètres %s");

namespace {

// The state of a working copy, and of a base written without dates.
constexpr int32_t KEtatCopieDeTravail = 9;
constexpr int32_t KEtatSansDateEcriture = 13;
// Bitmaps of older identity blocks are turned into JPEG of this quality.
constexpr int32_t KQualiteJpegIdentite = 90;

void SauterOctetsGeneral(IFormatter* f, int32_t ANombre) {
  for (int32_t i = 0; i < ANombre; ++i) LireOctetBloc(f);
}

// A count of entries of at least ATailleMin bytes each, checked against the
// bytes left in the stream before anything is allocated.
int32_t LireCompteGeneral(IFormatter* f, int64_t ATailleMin, const UString& ABloc) {
  const int32_t n = LireEntierBloc(f);
  TStream* LFlux = f->GetFlux();
  const int64_t LRestant = LFlux ? LFlux->Restant() : 0;
  if (n < 0 || static_cast<int64_t>(n) * ATailleMin > LRestant)
    throw EExceptionLectureFichier(
        Nouveau<TErreur>(Format(RS_CompteParametresIncorrect, {n, ABloc})));
  return n;
}

// A 32-bit byte count, then the bytes.
std::vector<uint8_t> LireOctetsComptes(IFormatter* f, const UString& ABloc) {
  const int32_t n = LireCompteGeneral(f, 1, ABloc);
  std::vector<uint8_t> LOctets(static_cast<size_t>(n));
  if (n > 0) f->LireOctets(LOctets.data(), n);
  return LOctets;
}

// A stored bitmap as JPEG bytes; empty for an empty bitmap. A bitmap that
// does not read fails the block.
TypeContenuJpeg BitmapEnJpeg(const std::vector<uint8_t>& ABitmap) {
  if (ABitmap.empty()) return nullptr;
  try {
    const TImageRVB LImage = LireBitmap(ABitmap.data(), ABitmap.size());
    return std::make_shared<const std::vector<uint8_t>>(EncoderJPEG(LImage, KQualiteJpegIdentite));
  } catch (const EImageInvalide& e) {
    throw EExceptionLectureFichier(Nouveau<TErreur>(e.Message()));
  }
}

std::vector<uint8_t> OctetsContenu(const TypeContenuJpeg& AContenu) {
  return AContenu ? *AContenu : std::vector<uint8_t>{};
}

// The base's signature service; "Service non recensé %s" when it has none.
IPtr<IServiceSignature> ServiceSignatureIdentite(const TBaseXiSco* ABase) {
  IPtr<IServiceSignature> s = Service<IServiceSignature>(ABase);
  if (!s) throw Exception(Format(RS_ServiceNonRecense, {IServiceSignature::IID.VersTexte()}));
  return s;
}

}  // namespace

// ---------------------------------------------------------------------------
// Older "LIBL"

namespace {

// A time of day as the time labels show it ("8h05"); any stored value,
// however large or not a number, gives a time of the day.
UString TexteHoraireLibelle(double AHeure) {
  double LJour = std::isfinite(AHeure) ? std::fmod(AHeure, 1.0) : 0.0;
  if (LJour < 0) LJour += 1;
  const int32_t LMinutes = static_cast<int32_t>(LJour * 1440 + 0.5) % 1440;
  const int32_t m = LMinutes % 60;
  return Format(u"%dh%s%d", {LMinutes / 60, UString(m < 10 ? u"0" : u""), m});
}

}  // namespace

void LireLibellesHorairesAvant24(TBaseXiSco* ABaseXiSco, IFormatter* f, const UString& ABloc) {
  VerifierCanary(f);
  // Two positions of n entries of 10 bytes.
  const int32_t n = LireCompteGeneral(f, 20, ABloc);
  for (const TypePositionPlage LPosition : {H_Debut, H_Fin})
    for (int32_t i = 0; i < n; ++i) {
      TypeLibelleHoraire r;
      r.PlaceDansJour = static_cast<uint32_t>(i);
      r.PositionPlage = LPosition;
      r.Horaire = TDateTime{LireReelBloc(f)};
      r.StrHoraire = TexteHoraireLibelle(r.Horaire.Valeur);
      r.AffichageEcran = LireBooleenBloc(f);
      r.AffichageImpression = LireBooleenBloc(f);
      if (!ABaseXiSco) continue;
      TXiLibelleHoraire* x = ABaseXiSco->XiLibelleHoraire();
      if (const uint32_t LExistant = x->ChercherLibelleHoraire(r.PlaceDansJour, LPosition)) {
        r.Ident = x->Article(LExistant).Ident;
        x->Modifier(LExistant, r);
      } else {
        x->CreerArticle(r);
      }
    }
  VerifierCanary(f);
  const uint32_t LSequences =
      ABaseXiSco ? ABaseXiSco->ParametresGrille()->GetSequencesParJour() : 0;
  for (uint32_t i = 0; i < LSequences; ++i) {
    TypeSequenceHoraire r;
    r.Sequence = i;
    r.Code = LireTexteBloc(f);
    r.AffichageEcran = LireBooleenBloc(f);
    r.AffichageImpression = LireBooleenBloc(f);
    TXiSequenceHoraire* x = ABaseXiSco->XiSequenceHoraire();
    if (const uint32_t LExistant = x->ChercherSequenceHoraire(i)) {
      r.Ident = x->Article(LExistant).Ident;
      x->Modifier(LExistant, r);
    } else {
      x->CreerArticle(r);
    }
  }
  VerifierCanary(f);
}

// ---------------------------------------------------------------------------
// "PROP"

UString TNetParametresPropriete::NomBaseCarte() const {
  TNetBase* b = GetNetBase();
  if (!b) return {};
  UString LChemin =
      b->AEtat(KEtatCopieDeTravail) || b->GetChemin().empty() ? b->GetNomFichier() : b->GetChemin();
  return TPath::ChangeFileExt(TPath::ExtractFileName(LChemin), u"");
}

void TNetParametresPropriete::EcrireChamps(IFormatter* f) {
  auto& p = Jeu<TParametresPropriete>();
  TNetBase* b = GetNetBase();
  const bool LSansDate = b && b->AEtat(KEtatSansDateEcriture);
  if (GetBaseXiSco()) {
    UString LCarte;
    Nouveau<TCarteIdentiteBaseSco>()->ConstruireXml(GetBaseXiSco(), ENC_UTF8, LCarte, LSansDate,
                                                    NomBaseCarte());
    p.SetCarteIdentite(LCarte);
  }
  p.SetDateDerniereModification(LSansDate ? TDateTime{} : HeureCouranteModele());
  const UString LFichier = b ? b->GetChemin() : UString();
  if (!LFichier.empty() && TFile::Exists(LFichier)) {
    TDisqueInfos::TypeInformationsVolume LVolume;
    if (TDisqueInfos::GetInformationsVolume(LFichier, LVolume)) {
      p.SetTypeLecteur(static_cast<int32_t>(LVolume.TypeDisque));
      p.SetNomSystemeBase(LVolume.NomSystemeFichiers);
      p.SetFlagSysteme(LVolume.Drapeaux);
    }
  }
  f->EcrireReal(p.GetDateDerniereMAJSMS().Valeur);
  EcrireCanary(f);
  f->EcrireString(p.GetCarteIdentite());
  f->EcrireCardinal(p.GetIdentificateurBase());
  f->EcrireCardinal(p.GetProfesseurProprietaire());
  EcrireCanary(f);
  f->EcrireReal(p.GetDateDerniereModification().Valeur);
  f->EcrireLongInt(p.GetTypeLecteur());
  f->EcrireString(p.GetNomSystemeBase());
  f->EcrireCardinal(p.GetFlagSysteme());
}

void TNetParametresPropriete::LireChamps(IFormatter* f) {
  auto& p = Jeu<TParametresPropriete>();
  const bool LAvant24 = LuAvant(TypeVersion{24});
  const bool LAvant22 = LuAvant(TypeVersion{22});
  if (LAvant24) {
    // Legacy fields, read and not used.
    LireReelBloc(f), LireReelBloc(f);
    VerifierCanary(f), VerifierCanary(f);
    if (LAvant22)
      LireOctetBloc(f);
    else
      LireCardinalBloc(f);
    SauterOctetsGeneral(f, 9);
    LireCardinalBloc(f);
    LireEntierBloc(f), LireEntierBloc(f);
    LireCardinalBloc(f), LireCardinalBloc(f);
    VerifierCanary(f), VerifierCanary(f);
  }
  p.SetDateDerniereMAJSMS(TDateTime{LireReelBloc(f)});
  VerifierCanary(f);
  p.SetCarteIdentite(LireTexteBloc(f));
  if (LAvant24) {
    VerifierCanary(f);
    LireOctetBloc(f);
    LireTexteBloc(f);
    LireOctetBloc(f);
    // Entries of a string, a signed and an unsigned 32-bit value.
    const int32_t n = LireCompteGeneral(f, 12, GetNom());
    for (int32_t i = 0; i < n; ++i) LireTexteBloc(f), LireEntierBloc(f), LireCardinalBloc(f);
    VerifierCanary(f);
  }
  p.SetIdentificateurBase(LireCardinalBloc(f));
  p.SetProfesseurProprietaire(LireCardinalBloc(f));
  VerifierCanary(f);
  if (LAvant22) LireTexteBloc(f);
  p.SetDateDerniereModification(TDateTime{LireReelBloc(f)});
  p.SetTypeLecteur(LireEntierBloc(f));
  p.SetNomSystemeBase(LireTexteBloc(f));
  p.SetFlagSysteme(LireCardinalBloc(f));
}

// ---------------------------------------------------------------------------
// "PCF"

void TNetParametresConfiguration::EcrireChamps(IFormatter* f) {
  const auto& p = Jeu<TParametresConfiguration>();
  f->EcrireBooleen(p.GetAfficherSequences());
  f->EcrireBooleen(p.GetDisciplineProfesseurAffichee());
  f->EcrireString(p.GetCommentaireBase());
  f->EcrireBooleen(p.GetClotureAutomatiqueVerrouSemaines());
  f->EcrireInt64(static_cast<int64_t>(p.GetDomaineVerrouSemaines().ValeurBrute()));
  f->EcrireString(p.GetFichierRacineHTML());
  f->EcrireBooleen(p.GetNomFichierDOS());
  f->EcrireBooleen(p.GetCompresserFichierDeNotes());
  f->EcrireLongInt(p.GetTailleMaxDocJointEtablissement());
  f->EcrireCardinal(p.GetNumeroCourrier());
  f->EcrireBooleen(p.GetGestionEntrepriseActive());
  f->EcrireBooleen(p.GetGestionENTActive());
  f->EcrireBooleen(p.GetGestionAppelsNonFaits());
  EcrireCanary(f);
  f->EcrireBooleen(p.GetActivationGestionDemiPension(RepasMidi));
  f->EcrireBooleen(p.GetActivationGestionDemiPension(RepasSoir));
  EcrireCanary(f);
  EcrireCanary(f);
  for (int32_t i = 0; i < KNombreGenresServiceParDefaut; ++i)
    f->EcrireBooleen(p.GetParametresServiceParDefaut(static_cast<TypeGenreServiceParDefaut>(i)));
  EcrireCanary(f);
  f->EcrireBooleen(p.GetVerrouillerCDTVises());
  f->EcrireBooleen(p.GetSemainesCalendaires());
  f->EcrireBooleen(p.GetGestionB2I());
  f->EcrireBooleen(p.GetGestionECTS());
  f->EcrireBooleen(p.GetMiseAJourBrevet());
  f->EcrireLongInt(p.GetTailleMinMotDePasse());
  f->EcrireBooleen(p.GetGestionGAEVDansMalvero());
  f->EcrireBooleen(p.GetGestionAffectationRessourcesDansKIV());
  f->EcrireReal(p.GetDateEffetMinimum().Valeur);
  f->EcrireLongInt(static_cast<int32_t>(p.GetModeCalculECTS()));
  f->EcrireCardinal(
      TMethodesOptionsGenerationMotDePasse::EnsembleEnCardinal(p.GetOptionsGenerationMotDePasse()));
  f->EcrireCardinal(TMethodesOptionsMaquetteLivretScolaireStandard::EnsembleEnCardinal(
      p.GetOptionsMaquetteLivretScolaireStandard()));
  f->EcrireCardinal(TMethodesOptionsMaquetteLivretScolaireOfficiel::EnsembleEnCardinal(
      p.GetOptionsMaquetteLivretScolaireOfficiel()));
}

void TNetParametresConfiguration::LireChamps(IFormatter* f) {
  if (LuAvant(TypeVersion{24, 0, 5})) {
    LireAncienneDisposition(f);
    return;
  }
  auto& p = Jeu<TParametresConfiguration>();
  p.SetAfficherSequences(LireBooleenBloc(f));
  p.SetDisciplineProfesseurAffichee(LireBooleenBloc(f));
  p.SetCommentaireBase(LireTexteBloc(f));
  p.SetClotureAutomatiqueVerrouSemaines(LireBooleenBloc(f));
  int64_t LDomaine = 0;
  f->LireInt64(LDomaine);
  p.SetDomaineVerrouSemaines(TypeDomaine::DepuisValeur(static_cast<uint64_t>(LDomaine)));
  p.SetFichierRacineHTML(LireTexteBloc(f));
  p.SetNomFichierDOS(LireBooleenBloc(f));
  p.SetCompresserFichierDeNotes(LireBooleenBloc(f));
  p.SetTailleMaxDocJointEtablissement(LireEntierBloc(f));
  p.SetNumeroCourrier(LireCardinalBloc(f));
  p.SetGestionEntrepriseActive(LireBooleenBloc(f));
  p.SetGestionENTActive(LireBooleenBloc(f));
  p.SetGestionAppelsNonFaits(LireBooleenBloc(f));
  VerifierCanary(f);
  p.SetActivationGestionDemiPension(RepasMidi, LireBooleenBloc(f));
  p.SetActivationGestionDemiPension(RepasSoir, LireBooleenBloc(f));
  VerifierCanary(f);
  VerifierCanary(f);
  for (int32_t i = 0; i < KNombreGenresServiceParDefaut; ++i)
    p.SetParametresServiceParDefaut(static_cast<TypeGenreServiceParDefaut>(i), LireBooleenBloc(f));
  VerifierCanary(f);
  p.SetVerrouillerCDTVises(LireBooleenBloc(f));
  p.SetSemainesCalendaires(LireBooleenBloc(f));
  p.SetGestionB2I(LireBooleenBloc(f));
  p.SetGestionECTS(LireBooleenBloc(f));
  p.SetMiseAJourBrevet(LireBooleenBloc(f));
  p.SetTailleMinMotDePasse(LireEntierBloc(f));
  p.SetGestionGAEVDansMalvero(LireBooleenBloc(f));
  p.SetGestionAffectationRessourcesDansKIV(LireBooleenBloc(f));
  p.SetDateEffetMinimum(TDateTime{LireReelBloc(f)});
  const int32_t LMode = LireEntierBloc(f);
  p.SetModeCalculECTS(static_cast<TypeModeCalculECTS>(static_cast<uint8_t>(LMode)));
  p.SetOptionsGenerationMotDePasse(
      TMethodesOptionsGenerationMotDePasse::CardinalEnEnsemble(LireCardinalBloc(f)));
  p.SetOptionsMaquetteLivretScolaireStandard(
      TMethodesOptionsMaquetteLivretScolaireStandard::CardinalEnEnsemble(LireCardinalBloc(f)));
  p.SetOptionsMaquetteLivretScolaireOfficiel(
      TMethodesOptionsMaquetteLivretScolaireOfficiel::CardinalEnEnsemble(LireCardinalBloc(f)));
}

// The layouts before [24, 0, 5] (see the class).
void TNetParametresConfiguration::LireAncienneDisposition(IFormatter* f) {
  auto& p = Jeu<TParametresConfiguration>();
  const bool LAvant21 = LuAvant(TypeVersion{21});
  const bool LAvant22 = LuAvant(TypeVersion{22});
  const bool LAvant23 = LuAvant(TypeVersion{23});
  const bool LAvant24 = LuAvant(TypeVersion{24});
  bool LDrapeau = true;
  if (LAvant24) {
    LDrapeau = LireBooleenBloc(f);
    if (ProduitLu() == PCV_MALVERO) LDrapeau = true;
  }
  if (LAvant22) LireCardinalBloc(f), LireEntierBloc(f);
  // Fields 1 to 8, then (before [23]) a byte, field 9 and the legacy group G.
  p.SetAfficherSequences(LireBooleenBloc(f));
  p.SetDisciplineProfesseurAffichee(LireBooleenBloc(f));
  p.SetCommentaireBase(LireTexteBloc(f));
  p.SetClotureAutomatiqueVerrouSemaines(LireBooleenBloc(f));
  int64_t LDomaine = 0;
  f->LireInt64(LDomaine);
  p.SetDomaineVerrouSemaines(TypeDomaine::DepuisValeur(static_cast<uint64_t>(LDomaine)));
  p.SetFichierRacineHTML(LireTexteBloc(f));
  p.SetNomFichierDOS(LireBooleenBloc(f));
  p.SetCompresserFichierDeNotes(LireBooleenBloc(f));
  if (LAvant23) LireOctetBloc(f);
  p.SetTailleMaxDocJointEtablissement(LireEntierBloc(f));
  if (LAvant23) {
    VerifierCanary(f);
    LireReelBloc(f);
    for (int i = 0; i < 2; ++i) LireOctetBloc(f), LireReelBloc(f), LireReelBloc(f);
    VerifierCanary(f);
  }
  p.SetNumeroCourrier(LireCardinalBloc(f));
  p.SetGestionEntrepriseActive(LireBooleenBloc(f));
  p.SetGestionENTActive(LireBooleenBloc(f));
  p.SetGestionAppelsNonFaits(LireBooleenBloc(f));
  VerifierCanary(f);
  p.SetActivationGestionDemiPension(RepasMidi, LireBooleenBloc(f));
  p.SetActivationGestionDemiPension(RepasSoir, LireBooleenBloc(f));
  VerifierCanary(f);
  VerifierCanary(f);
  for (int32_t i = 0; i < KNombreGenresServiceParDefaut; ++i)
    p.SetParametresServiceParDefaut(static_cast<TypeGenreServiceParDefaut>(i), LireBooleenBloc(f));
  VerifierCanary(f);
  // K: the automatic disconnection, for its converter.
  VerifierCanary(f);
  const bool LDeconnexion = LireBooleenBloc(f);
  const uint32_t LDelai = LireCardinalBloc(f);
  VerifierCanary(f);
  p.SetVerrouillerCDTVises(LireBooleenBloc(f));
  p.SetSemainesCalendaires(LireBooleenBloc(f));
  if (!LAvant21) {
    p.SetGestionB2I(LireBooleenBloc(f));
    p.SetGestionECTS(LireBooleenBloc(f));
    if (LAvant24) {
      LireOctetBloc(f);
      p.SetMiseAJourBrevet(false);
    } else {
      p.SetMiseAJourBrevet(LireBooleenBloc(f));
    }
    if (!LAvant22) p.SetTailleMinMotDePasse(LireEntierBloc(f));
    if (!LAvant23 && LAvant24) LireOctetBloc(f);
    if (!LAvant23) p.SetGestionGAEVDansMalvero(LireBooleenBloc(f));
    if (!LAvant24) {
      p.SetGestionAffectationRessourcesDansKIV(LireBooleenBloc(f));
      p.SetDateEffetMinimum(TDateTime{LireReelBloc(f)});
      const int32_t LMode = LireEntierBloc(f);
      p.SetModeCalculECTS(static_cast<TypeModeCalculECTS>(static_cast<uint8_t>(LMode)));
      p.SetOptionsGenerationMotDePasse(
          TMethodesOptionsGenerationMotDePasse::CardinalEnEnsemble(LireCardinalBloc(f)));
      p.SetOptionsMaquetteLivretScolaireStandard(
          TMethodesOptionsMaquetteLivretScolaireStandard::CardinalEnEnsemble(LireCardinalBloc(f)));
      p.SetOptionsMaquetteLivretScolaireOfficiel(
          TMethodesOptionsMaquetteLivretScolaireOfficiel::CardinalEnEnsemble(LireCardinalBloc(f)));
    }
  }
  if (TDictionnaireConvertisseurs* d = GetConvertisseurs()) {
    if (LuAvant(TypeVersion{24, 0, 0})) {
      auto c = Nouveau<TConvertisseurParametresConfigurationAvant24>(GetBaseXiSco());
      c->SetDrapeau(LDrapeau);
      d->AjouterConvertisseur(TConvertisseurParametresConfigurationAvant24::KNom, c);
    }
    auto c =
        Nouveau<TConvertisseurParametresConfigurationAvant24_0_5>(GetBaseXiSco(), GetNetBase());
    if (LAvant24)
      c->SetValeurs(LDeconnexion, LDelai);
    else
      c->SetValeurs(false, TConvertisseurParametresConfigurationAvant24_0_5::KDelaiParDefaut);
    d->AjouterConvertisseur(TConvertisseurParametresConfigurationAvant24_0_5::KNom, c);
  }
}

// ---------------------------------------------------------------------------
// "MON"

namespace {

void EcrireAutorisationsBlocMonoposte(IFormatter* f, const TypeAutorisationsModeMonoposte& a) {
  for (size_t k = 0; k < 9; ++k) f->EcrireBooleen(a.Droits[k]);
  f->EcrireCardinal(a.Valeur1);
  f->EcrireCardinal(a.Valeur2);
  f->EcrireBooleen(a.Droits[9]);
  f->EcrireBooleen(a.Droits[10]);
  f->EcrireBooleen(a.Droits[10]);
}

// Three trailing bytes: right 10, then twice right 11 (the second kept).
TypeAutorisationsModeMonoposte LireAutorisationsBlocMonoposte(IFormatter* f) {
  TypeAutorisationsModeMonoposte a;
  for (size_t k = 0; k < 9; ++k) a.Droits[k] = LireBooleenBloc(f);
  a.Valeur1 = LireCardinalBloc(f);
  a.Valeur2 = LireCardinalBloc(f);
  a.Droits[9] = LireBooleenBloc(f);
  a.Droits[10] = LireBooleenBloc(f);
  a.Droits[10] = LireBooleenBloc(f);
  return a;
}

void EcrireDroitsBlocMonoposte(IFormatter* f, const TypeDroitsModeMonoposte& d) {
  for (size_t k = 0; k < 9; ++k) f->EcrireBooleen(d.Droits[k]);
  f->EcrireCardinal(d.Valeur1);
  f->EcrireCardinal(d.Valeur2);
  for (size_t k = 9; k < 14; ++k) f->EcrireBooleen(d.Droits[k]);
}

TypeDroitsModeMonoposte LireDroitsBlocMonoposte(IFormatter* f) {
  TypeDroitsModeMonoposte d;
  for (size_t k = 0; k < 9; ++k) d.Droits[k] = LireBooleenBloc(f);
  d.Valeur1 = LireCardinalBloc(f);
  d.Valeur2 = LireCardinalBloc(f);
  for (size_t k = 9; k < 14; ++k) d.Droits[k] = LireBooleenBloc(f);
  return d;
}

}  // namespace

int32_t TNetParametresMonoposte::IndiceMode(int32_t AMode) {
  if (AMode != 0 && AMode != 1) throw ERangeError(Charger(RS_NumeroModeMonoposteInexistant));
  return AMode;
}

void TNetParametresMonoposte::EcrireChamps(IFormatter* f) {
  const auto& p = Jeu<TParametresMonoposte>();
  f->EcrireByte(p.NumeroMode());
  for (int32_t m = 1; m <= 2; ++m) {
    f->EcrireString(p.MotDePasse(m).VersChaine());
    f->EcrireOctets(p.Empreinte(m).data(), static_cast<int32_t>(p.Empreinte(m).size()));
  }
  for (int32_t m = 0; m <= 1; ++m)
    EcrireAutorisationsBlocMonoposte(f, p.AutorisationsMode(IndiceMode(m)));
  EcrireCanary(f);
  for (int32_t m = 0; m <= 1; ++m) EcrireDroitsBlocMonoposte(f, p.DroitsMode(IndiceMode(m)));
}

void TNetParametresMonoposte::LireChamps(IFormatter* f) {
  auto& p = Jeu<TParametresMonoposte>();
  p.AffecterNumeroMode(LireOctetBloc(f));
  if (LuAvant(TypeVersion{22})) {
    const uint32_t LModeComparaison = ProduitLu() == PCV_MALVERO ? 3 : 1;
    for (int32_t m = 1; m <= 2; ++m) {
      TypeMotDePasseChiffreV1 LAncien{};
      f->LireOctets(LAncien.data(), static_cast<int32_t>(LAncien.size()));
      TypeMotDePasseChiffre LMotDePasse = TypeMotDePasseChiffre::DepuisAncienneForme(LAncien);
      LMotDePasse.FModeComparaison = LModeComparaison;
      p.SetMotDePasse(m, LMotDePasse);
    }
  } else {
    for (int32_t m = 1; m <= 2; ++m) {
      p.SetMotDePasse(m, TypeMotDePasseChiffre::DepuisChaine(LireTexteBloc(f)));
      TypeEmpreinteMotDePasseMonoposte LEmpreinte{};
      f->LireOctets(LEmpreinte.data(), static_cast<int32_t>(LEmpreinte.size()));
      p.AffecterEmpreinte(m, LEmpreinte);
    }
  }
  for (int32_t m = 0; m <= 1; ++m)
    p.SetAutorisationsMode(IndiceMode(m), LireAutorisationsBlocMonoposte(f));
  VerifierCanary(f);
  for (int32_t m = 0; m <= 1; ++m) p.SetDroitsMode(IndiceMode(m), LireDroitsBlocMonoposte(f));
}

// ---------------------------------------------------------------------------
// "PID"

void TNetParametresIdentite::EcrireChamps(IFormatter* f) {
  const std::vector<uint8_t> LCachet =
      OctetsContenu(Jeu<TParametresIdentite>().GetContenuJpegCachet());
  f->EcrireLongInt(static_cast<int32_t>(LCachet.size()));
  if (!LCachet.empty()) f->EcrireOctets(LCachet.data(), static_cast<int32_t>(LCachet.size()));
}

void TNetParametresIdentite::LireChamps(IFormatter* f) {
  auto& p = Jeu<TParametresIdentite>();
  if (!LuAvant(TypeVersion{22})) {
    std::vector<uint8_t> LCachet = LireOctetsComptes(f, GetNom());
    p.SetContenuJpegCachet(LCachet.empty()
                               ? nullptr
                               : std::make_shared<const std::vector<uint8_t>>(std::move(LCachet)));
    return;
  }
  if (LuAvant(TypeVersion{21})) {
    if (ProduitLu() == PCV_KIV && LuAvant(TypeVersion{20})) return;
    p.SetContenuJpegSignature(BitmapEnJpeg(LireOctetsComptes(f, GetNom())));
    return;
  }
  const TypeContenuJpeg LSignature = BitmapEnJpeg(LireOctetsComptes(f, GetNom()));
  const TypeContenuJpeg LSignatureAdj = BitmapEnJpeg(LireOctetsComptes(f, GetNom()));
  p.SetContenuJpegSignature(LSignature);
  p.SetContenuJpegSignatureAdj(LSignatureAdj);
  IPtr<IServiceSignature> s = ServiceSignatureIdentite(GetBaseXiSco());
  uint32_t LNumero = 0;
  const std::vector<uint8_t> LLogo1 = OctetsContenu(LSignature);
  const std::vector<uint8_t> LLogo2 = OctetsContenu(LSignatureAdj);
  s->Creer(Charger(RS_SignatureIdentite1), LLogo1, LNumero);
  s->Creer(Charger(RS_SignatureIdentite2), LLogo2, LNumero);
  p.SetContenuJpegCachet(BitmapEnJpeg(LireOctetsComptes(f, GetNom())));
}

}  // namespace tessaron
