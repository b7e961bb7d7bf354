// The calendar writer's shared layer: time-zone conversion by mktime and a
// round trip through localtime_r (every field compared), the walk over the
// resources, the skeleton, the file written through the file-system seam.
#include "school/exchange/ExportIcal.h"

#include <fcntl.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/Guid.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CheminsPrive.h"
#include "school/base/BaseXiSco.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/queries/life/RequetesVisuEleve.h"
#include "school/queries/people/RequetesVisuPersonnel.h"
#include "school/queries/people/RequetesVisuProfesseur.h"
#include "school/queries/people/RequetesVisuResponsable.h"
#include "school/queries/timetable/RequetesVisuRessource.h"

namespace tessaron {

// Turns the resources of a school base into iCalendar text, in memory or as files in a folder, and
// converts local times to UTC for it. Both outputs store the course filter, then go through
// ConstruireCalendrier, which lends its local line buffer to the subclass hooks for the time of
// one calendar. Times are split into calendar fields, passed through the C library and recomposed,
// so the result depends on the process's zone, while the zone record mainly supplies a name for
// messages. Since the buffer, the filter and the current resource are members, one exporter builds
// one calendar at a time.
TS_RESOURCESTRING(RS_HeureInvalideFuseauHoraire,
                  u"L'heure %s n'est pas valide ou est ambigüe dans le fuseau horaire \"%s\".");
TS_RESOURCESTRING(RS_TitreGenerationIcal, u"Génération ICAL en cours...");
TS_RESOURCESTRING(RS_EcritureIcalImpossible, u"Impossible d'écrire le fichier %s : %s");
TS_RESOURCESTRING(RS_ListeExportIcalInvalide, u"Conversion de type incorrecte");

namespace {

// Year and month are held as written (2024, 3), unlike std::tm, which counts from 1900 and from
// month 0. Milliseconds have a field of their own because std::tm cannot carry them.
struct TChampsDateHeureIcal {
  int32_t Annee = 0, Mois = 0, Jour = 0, Heure = 0, Minute = 0, Seconde = 0, Milli = 0;
};

// The whole part of the value gives the day and the fraction gives the milliseconds: 0.75 becomes
// 64800000 ms, so 18:00:00.000. False for a date out of limits or a negative value, with the
// fields left untouched.
bool DecomposerDateHeureIcal(TDateTime ATemps, TChampsDateHeureIcal& c) {
  if (!DateDansLimites(ATemps) || ATemps.Valeur < 0) return false;
  const double LJour = std::floor(ATemps.Valeur);
  DecoderDate(LJour, c.Annee, c.Mois, c.Jour);
  int64_t LMs = std::llround((ATemps.Valeur - LJour) * 86400000.0);
  // A fraction just below 1 can round up to a full day; it is held at 23:59:59.999, since the day
  // has already been decoded and hour 24 would be no valid field.
  if (LMs >= 86400000) LMs = 86399999;
  c.Heure = int32_t(LMs / 3600000);
  c.Minute = int32_t(LMs / 60000 % 60);
  c.Seconde = int32_t(LMs / 1000 % 60);
  c.Milli = int32_t(LMs % 1000);
  return true;
}

// Only the date is checked here. An hour of 25 would silently run into the next day, so a caller
// that parses text must check the time fields first.
bool ComposerDateHeureIcal(const TChampsDateHeureIcal& c, TDateTime& ATemps) {
  double LJour;
  if (!TryEncoderDate(c.Annee, c.Mois, c.Jour, LJour)) return false;
  ATemps = LJour +
           (c.Heure * 3600000.0 + c.Minute * 60000.0 + c.Seconde * 1000.0 + c.Milli) / 86400000.0;
  return true;
}

std::tm VersTmIcal(const TChampsDateHeureIcal& c) {
  std::tm t{};
  t.tm_year = c.Annee - 1900;
  t.tm_mon = c.Mois - 1;
  t.tm_mday = c.Jour;
  t.tm_hour = c.Heure;
  t.tm_min = c.Minute;
  t.tm_sec = c.Seconde;
  // A negative value lets mktime decide whether daylight saving applies on that date; 0 or 1 would
  // impose an offset and shift the times of the other season.
  t.tm_isdst = -1;
  return t;
}

TChampsDateHeureIcal DepuisTmIcal(const std::tm& t, int32_t AMilli) {
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, AMilli};
}

// Milliseconds are left out: they never pass through std::tm and are copied back unchanged after
// the conversion.
bool MemesChampsIcal(const TChampsDateHeureIcal& a, const TChampsDateHeureIcal& b) {
  return a.Annee == b.Annee && a.Mois == b.Mois && a.Jour == b.Jour && a.Heure == b.Heure &&
         a.Minute == b.Minute && a.Seconde == b.Seconde;
}

UString ChiffresIcal(const TChampsDateHeureIcal& c) {
  return Format(u"%.4d%.2d%.2dT%.2d%.2d%.2d",
                {c.Annee, c.Mois, c.Jour, c.Heure, c.Minute, c.Seconde});
}

bool EstChiffreIcal(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// Does not check the characters; EnDateHeureUtc has already verified that each position read is a
// digit.
int32_t NombreIcal(UStringView ATexte, size_t ADebut, size_t ALongueur) {
  int32_t r = 0;
  for (size_t i = ADebut; i < ADebut + ALongueur; ++i) r = r * 10 + (ATexte[i] - u'0');
  return r;
}

// Keeps what follows "zoneinfo/", which is 9 characters long: "/usr/share/zoneinfo/Europe/Paris"
// gives "Europe/Paris". A text without that folder is returned whole.
UString NomZoneDepuisCheminIcal(const std::string& AChemin) {
  const size_t p = AChemin.find("zoneinfo/");
  return DepuisUtf8(p == std::string::npos ? AChemin : AChemin.substr(p + 9));
}

[[noreturn]] void LeverHeureInvalideIcal(const TypeFuseauHoraire& AFuseau, TDateTime ATemps) {
  throw EExceptionFuseauHoraire(Format(RS_HeureInvalideFuseauHoraire,
                                       {FormaterDate(u"ddddd hh:nn:ss", ATemps), AFuseau.Nom}));
}

// Every character a file name of the calendars may not hold.
bool EstInterditNomFichierIcal(char16_t c) {
  // Dropping both slashes keeps a resource name from pointing into another folder once it is
  // joined to the export path.
  return c < 0x20 || c == 0x7F || UStringView(u"?*,\"~/\\<>:|").find(c) != UStringView::npos;
}

}  // namespace

bool LireFuseauHoraireMachine(TypeFuseauHoraire& AFuseau) {
  ::tzset();
  // An unset or empty TZ moves on to the system files. A leading colon, which POSIX allows before
  // the value, is not part of the name.
  if (const char* LTz = std::getenv("TZ"); LTz && *LTz) {
    std::string s = LTz[0] == ':' ? std::string(LTz + 1) : std::string(LTz);
    AFuseau.Nom = NomZoneDepuisCheminIcal(s);
    return true;
  }
  std::string LContenu;
  if (LireFichierEntier("/etc/timezone", LContenu)) {
    const size_t LFin = LContenu.find_first_of("\r\n");
    // Only the first line counts. Without a line end, find_first_of gives npos and the whole
    // content is kept; an empty first line falls through to the link.
    LContenu = LContenu.substr(0, LFin);
    if (!LContenu.empty()) {
      AFuseau.Nom = DepuisUtf8(LContenu);
      return true;
    }
  }
  std::string LCible;
  if (SystemeFichiers().LireLien("/etc/localtime", LCible)) {
    AFuseau.Nom = NomZoneDepuisCheminIcal(LCible);
    return true;
  }
  // Last resort: the C library's abbreviation for standard time. This function therefore reports
  // true whichever source answers, and a false reading can only come from a source set through
  // SetSourceFuseauHoraire.
  AFuseau.Nom = DepuisUtf8(::tzname[0] ? ::tzname[0] : "UTC");
  return true;
}

// The zone argument is unused: mktime works in the process's zone, whatever name the record
// carries.
bool TMethodesFuseauHoraire::TryTempsEnTempsUtc(const TypeFuseauHoraire&, TDateTime ATemps,
                                                TDateTime& ATempsUtc) {
  TChampsDateHeureIcal c;
  if (!DecomposerDateHeureIcal(ATemps, c)) return false;
  std::tm t = VersTmIcal(c);
  // -1 is also the valid instant one second before 1970, so errno, cleared beforehand, tells a
  // failure from that result.
  errno = 0;
  const std::time_t s = std::mktime(&t);
  if (s == std::time_t(-1) && errno != 0) return false;
  // mktime does not refuse a time inside the spring gap, it moves it. In Paris, 02:30 on 31 March
  // 2024 comes back as another hour, so the fields differ and the conversion fails. The comparison
  // uses c, because mktime has normalised t in place. A time of the repeated autumn hour comes
  // back equal and is accepted.
  std::tm LRetour{};
  if (!::localtime_r(&s, &LRetour) || !MemesChampsIcal(DepuisTmIcal(LRetour, c.Milli), c))
    return false;
  std::tm u{};
  if (!::gmtime_r(&s, &u)) return false;
  return ComposerDateHeureIcal(DepuisTmIcal(u, c.Milli), ATempsUtc);
}

bool TMethodesFuseauHoraire::TryTempsUtcEnTemps(const TypeFuseauHoraire&, TDateTime ATempsUtc,
                                                TDateTime& ATemps) {
  TChampsDateHeureIcal c;
  if (!DecomposerDateHeureIcal(ATempsUtc, c)) return false;
  std::tm t = VersTmIcal(c);
  // UTC has no daylight saving, so the fields are taken as they stand. No round trip is needed in
  // this direction: each instant has exactly one local time.
  t.tm_isdst = 0;
  const std::time_t s = ::timegm(&t);
  std::tm l{};
  if (!::localtime_r(&s, &l)) return false;
  return ComposerDateHeureIcal(DepuisTmIcal(l, c.Milli), ATemps);
}

// Raising form, for callers with no fallback; InstantIcal uses the Try form instead, so that an
// unconvertible stamp does not stop a calendar.
TDateTime TMethodesFuseauHoraire::TempsEnTempsUtc(const TypeFuseauHoraire& AFuseauHoraire,
                                                  TDateTime ATemps) {
  TDateTime r;
  if (!TryTempsEnTempsUtc(AFuseauHoraire, ATemps, r))
    LeverHeureInvalideIcal(AFuseauHoraire, ATemps);
  return r;
}

TDateTime TMethodesFuseauHoraire::TempsUtcEnTemps(const TypeFuseauHoraire& AFuseauHoraire,
                                                  TDateTime ATempsUtc) {
  TDateTime r;
  if (!TryTempsUtcEnTemps(AFuseauHoraire, ATempsUtc, r))
    LeverHeureInvalideIcal(AFuseauHoraire, ATempsUtc);
  return r;
}

UString FormaterDateHeureIcal(TDateTime ADate) {
  TChampsDateHeureIcal c;
  // A value that cannot be split into fields still yields a text of the usual 16 characters, all
  // its digits zero.
  if (!DecomposerDateHeureIcal(ADate, c)) return u"00000000T000000Z";
  return ChiffresIcal(c) + u"Z";
}

UString NomFichierIcal(UStringView ANom, bool AAvecDate, TDateTime ADate) {
  UString LNom(ANom);
  if (AAvecDate) LNom += u"_" + FormaterDate(u"dd-mm-yyyy", ADate);
  LNom += u".ics";
  // Runs last, so the name, the date and the extension are all filtered: "3A/Latin" dated 5 March
  // 2024 gives "3ALatin_05-03-2024.ics".
  std::erase_if(LNom, EstInterditNomFichierIcal);
  return LNom;
}

TExportIcal::TExportIcal(const TypeDomaine& ADomaine, bool AGestionFuseauHoraire,
                         bool AAvecDateCreation, const UString& ARepertoire)
    : FAvecDateCreation(AAvecDateCreation),
      FDomaine(ADomaine),
      FRepertoire(ARepertoire),
      FGestionFuseauHoraire(AGestionFuseauHoraire) {}

// Trimming only decides whether a part is blank; the parts themselves are joined untrimmed.
// "Maths" and "Salle 12" with " - " give "Maths - Salle 12", and a blank addition leaves no
// dangling separator.
UString TExportIcal::Concatener(UStringView ACourant, UStringView AAjout, UStringView ASeparateur) {
  const bool LCourant = !Rogner(ACourant).empty();
  const bool LAjout = !Rogner(AAjout).empty();
  if (LCourant && LAjout) return UString(ACourant) + UString(ASeparateur) + UString(AAjout);
  if (LAjout) return UString(AAjout);
  return UString(ACourant);
}

bool TExportIcal::EstMinuit(UStringView ALibelle) {
  return ALibelle == u"00h00" || ALibelle == u"0h00";
}

// Reads the date, the T at index 8, the hour and the minute; anything after the 13th character is
// ignored and seconds become 00. With the process in the Paris zone, "20240305T0830" gives
// "20240305T073000Z".
UString TExportIcal::EnDateHeureUtc(UStringView ADateHeure) const {
  TypeFuseauHoraire LFuseau;
  const bool LLu = FSourceFuseau ? FSourceFuseau(LFuseau) : LireFuseauHoraireMachine(LFuseau);
  if (!LLu || ADateHeure.size() < 13 || ADateHeure[8] != u'T') return UString(ADateHeure);
  for (size_t i : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12})
    if (!EstChiffreIcal(ADateHeure[i])) return UString(ADateHeure);
  TChampsDateHeureIcal c{NombreIcal(ADateHeure, 0, 4), NombreIcal(ADateHeure, 4, 2),
                         NombreIcal(ADateHeure, 6, 2), NombreIcal(ADateHeure, 9, 2),
                         NombreIcal(ADateHeure, 11, 2)};
  TDateTime LLocal;
  // The hour and minute are tested here because ComposerDateHeureIcal checks only the date; 31
  // February is refused by that call.
  if (c.Heure > 23 || c.Minute > 59 || !ComposerDateHeureIcal(c, LLocal))
    return UString(ADateHeure);
  return FormaterDateHeureIcal(TMethodesFuseauHoraire::TempsEnTempsUtc(LFuseau, LLocal));
}

// The zone is read only when UTC writing is on. When any step fails, the local digits are written
// instead of raising an error.
UString TExportIcal::InstantIcal(TDateTime ALocal) const {
  TypeFuseauHoraire LFuseau;
  TDateTime LUtc;
  if (FGestionFuseauHoraire &&
      (FSourceFuseau ? FSourceFuseau(LFuseau) : LireFuseauHoraireMachine(LFuseau)) &&
      TMethodesFuseauHoraire::TryTempsEnTempsUtc(LFuseau, ALocal, LUtc))
    return FormaterDateHeureIcal(LUtc);
  return FormaterDateHeureIcal(ALocal);
}

// The course renderer is kept by reference and the base by plain pointer, so both must outlive the
// exporter; the progress maker is shared.
TExportIcalSco::TExportIcalSco(TBaseXiSco* ABaseXiSco, const TypeDomaine& ADomaine,
                               const TRenduCoursSCO& ARenduCours, const UString& ARepertoire,
                               bool AAvecDateCreation, bool AGestionFuseauHoraire,
                               bool AAvecCoursAnnules,
                               std::shared_ptr<IInstanciateurProgression> AInstanciateurProgression,
                               bool AIgnorerCalendrierVide, bool AInterdireInterruption)
    : TExportIcal(ADomaine, AGestionFuseauHoraire, AAvecDateCreation, ARepertoire),
      FBaseXiSco(ABaseXiSco),
      FRenduCours(ARenduCours),
      FAvecCoursAnnules(AAvecCoursAnnules),
      FIgnorerCalendrierVide(AIgnorerCalendrierVide),
      FInterdireInterruption(AInterdireInterruption),
      FInstanciateurProgression(std::move(AInstanciateurProgression)) {}

// Like AjouterLigne, valid only while ConstruireCalendrier runs, as there is no buffer outside it.
// "SUMMARY" and "Maths" give "SUMMARY;LANGUAGE=fr:Maths".
void TExportIcalSco::AjouterProprieteTexte(UStringView ANom, UStringView AValeur) {
  AjouterLigne(UString(ANom) + ParametreLangue() + u":" + UString(AValeur));
}

UString TExportIcalSco::NomRessource(const TypeRessourceImp& ARessource) const {
  TBaseXiSco& b = *FBaseXiSco;
  const uint32_t n = ARessource.Numero;
  UString r;
  switch (ARessource.Genre) {
    case ProfesseurImp:
      b.RequetesVisuProfesseur()->GetNomProfesseur(n, MNP_Nom_Prenom, r);
      break;
    case GroupeImp:
      b.RequetesVisuRessource()->GetNomGroupe(n, false, r);
      break;
    case ClasseImp:
      b.RequetesVisuRessource()->GetNomClasse(n, r);
      break;
    case PartieImp:
      b.RequetesVisuRessource()->GetNomPartie(n, 3, false, r);
      break;
    case SalleImp:
      b.RequetesVisuRessource()->GetNomSalle(n, r);
      break;
    case EleveImp:
      // The birth date separates pupils who share a name. If it is empty, the final trim removes
      // the space left behind.
      r = b.RequetesVisuEleve()->NomEleve(n, MNP_Nom_Prenom) + u" " +
          b.RequetesVisuEleve()->GetDateNaissance(n);
      break;
    case ParentImp:
    case ResponsableImp:
      r = b.RequetesVisuResponsable()->NomResponsable(n, MNP_Nom_Prenom);
      break;
    case PersonnelImp:
    case PresidentImp:
      r = b.RequetesVisuPersonnel()->NomPersonnel(n, MNP_Nom_Prenom);
      break;
    default:
      break;
  }
  return UString(Rogner(r));
}

UString TExportIcalSco::ConstruireCalendrier(const TypeRessourceImp& ARessource) {
  // The current resource must be set before the hooks run, since they take no argument and can
  // learn it only from these members.
  FNumeroRessourcePrincipale = ARessource.Numero;
  FGenreRessourcePrincipale = ARessource.Genre;
  std::vector<UString> LLignes;
  FSourceCalendrier = &LLignes;
  // Clears the member on every exit, including an exception from a hook, so that it never points
  // at the destroyed local vector. It is declared after the vector and is therefore destroyed
  // first.
  struct TRemise {
    std::vector<UString>*& p;
    ~TRemise() { p = nullptr; }
  } LRemise{FSourceCalendrier};
  AjouterLigne(u"BEGIN:VCALENDAR");
  EcrireEnTete();
  EcrireEvenements();
  AjouterLigne(u"END:VCALENDAR");
  UString LTexte;
  for (const UString& l : LLignes) LTexte += l + u"\r\n";
  return LTexte;
}

bool TExportIcalSco::GenererFluxICAL(const TypeRessourceImp& ARessource,
                                     const TypeOptionsFiltreCours& AFiltreCours,
                                     std::vector<UString>& ATabFlux) {
  FFiltreCours = AFiltreCours;
  // The text is delivered even when the result is false; a caller that wants to skip empty
  // calendars must test the result.
  ATabFlux = {ConstruireCalendrier(ARessource)};
  return !(FAucunEvenement && FIgnorerCalendrierVide);
}

bool TExportIcalSco::EcrireFichier(const TypeRessourceImp& ARessource) {
  const UString LTexte = ConstruireCalendrier(ARessource);
  // FAucunEvenement describes the calendar just built, so it is read only after
  // ConstruireCalendrier. Leaving here touches no file: one from an earlier export stays in place.
  if (FAucunEvenement && FIgnorerCalendrierVide) return false;
  const UString LNom =
      NomFichierIcal(NomCalendrier(ARessource), FAvecDateCreation, HeureCouranteModele());
  const std::string LDossier = VersUtf8(FRepertoire);
  const std::string LChemin = LDossier + "/" + VersUtf8(LNom);
  // The temporary file sits in the target folder so that the rename stays within one file system,
  // and the fresh GUID keeps two exports from sharing it.
  const std::string LTemporaire =
      LDossier + "/." + VersUtf8(NouveauGUID().VersTexte()) + ".ics.tmp";
  const std::string LOctets = VersUtf8(LTexte);
  ISystemeFichiers& s = SystemeFichiers();
  // O_EXCL makes the opening fail rather than reuse an existing file, and O_NOFOLLOW refuses a
  // symbolic link at that name.
  TDescripteurFichier f(
      s.Ouvrir(LTemporaire, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  // The order matters: the bytes are synchronised and the descriptor closed before the rename, so
  // the final name is given only to a completely written file. The first failing step stops the
  // chain. The rename replaces a calendar already bearing that name.
  if (f.Valide() && EcrireTout(f.Get(), LOctets.data(), LOctets.size()) &&
      s.Synchroniser(f.Get()) == 0 && f.Fermer() == 0 && s.Renommer(LTemporaire, LChemin) == 0) {
    // Synchronising the folder asks for the rename itself to reach the disk; its result does not
    // affect the outcome.
    s.SynchroniserDossier(LDossier);
    return true;
  }
  // Saved at once, because closing and deleting may overwrite errno before the message is built.
  const int LErreur = errno;
  if (f.Valide()) f.Fermer();
  s.Supprimer(LTemporaire);
  throw EOSError(
      Format(RS_EcritureIcalImpossible, {DepuisUtf8(LChemin), DepuisUtf8(std::strerror(LErreur))}));
}

bool TExportIcalSco::GenererICAL(const TListeExportIcal& AListeAExporter,
                                 const TypeOptionsFiltreCours& AFiltreCours) {
  const auto* LListe = dynamic_cast<const TListeExportIcalSco*>(&AListeAExporter);
  if (!LListe) throw EInvalidCast(Charger(RS_ListeExportIcalInvalide));
  // A blank folder is refused before any creation is tried, and both cases leave before a progress
  // window exists.
  if (Rogner(FRepertoire).empty() || !chemins::CreerDossiers(VersUtf8(FRepertoire), 0755))
    return false;
  FFiltreCours = AFiltreCours;
  IPtr<IProgression> LProgression;
  if (FInstanciateurProgression)
    LProgression = FInstanciateurProgression->Creer(Charger(RS_TitreGenerationIcal),
                                                    FInterdireInterruption ? 16 : 33);
  // Hides the window on normal end, cancellation or an exception from EcrireFichier; does nothing
  // when no maker was given.
  struct TFermeture {
    IPtr<IProgression>& p;
    ~TFermeture() {
      if (p) p->Masquer();
    }
  } LFermeture{LProgression};
  if (LProgression) {
    LProgression->Afficher();
    LProgression->SetValeurMax(uint32_t(LListe->ListeAExporter().Count()));
  }
  bool LResultat = false;
  for (const TypeRessourceImp& r : LListe->ListeAExporter()) {
    // An ignored empty calendar returns false without clearing an earlier success, so the result
    // is true as soon as one file is written.
    if (EcrireFichier(r)) LResultat = true;
    if (LProgression) {
      // Cancellation is looked at between files, after the current one is complete. The files
      // already written stay and still count in the result.
      if (!FInterdireInterruption && LProgression->EstInterrompu()) break;
      LProgression->Progresser(1);
    }
  }
  return LResultat;
}

}  // namespace tessaron
