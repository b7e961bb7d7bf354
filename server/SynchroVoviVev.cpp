/*
 * Exchanges accounts with VoviVev through XML files: exports are written, and a report is read
 * back. TSWVoviVev requires active settings, checks the path against the exchange folder and hands
 * the work to a TGestionSynchroVoviVev, which collects users or classes and fills a
 * TGestionExportVoviVev. Exports are written to a temporary file beside the target, synchronised,
 * then renamed, so the target is not seen half written. Synchroniser depends on that split: the
 * passwords are on disk before the first account is created.
 */
#include "server/SynchroVoviVev.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <pugixml.hpp>
#include <sstream>
#include <unordered_map>

#include "database/SourceAleatoire.h"
#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/systeme/CvPath.h"

namespace tessaron {

namespace {

bool SvvCaractereAdmis(char16_t c) {
  return c == u'\'' || c == u'-' || c == u'.' || c == u'_' || (c >= u'0' && c <= u'9') ||
         (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The code is passed by value because the conversions that build the message may change errno.
[[noreturn]] void SvvEchecSysteme(UStringView AQuoi, const std::string& AChemin, int AErreur) {
  throw EOSError(UString(AQuoi) + u" " + DepuisUtf8(AChemin) + u": " +
                 DepuisUtf8(std::strerror(AErreur)));
}

// "a/b.xml" gives "a", "/b.xml" gives "/" and "b.xml" gives ".", so the result can always be
// opened as a folder.
std::string SvvDossierDe(const std::string& AChemin) {
  const size_t p = AChemin.rfind('/');
  if (p == std::string::npos) return ".";
  return p == 0 ? "/" : AChemin.substr(0, p);
}

}  // namespace

// Makes a name usable in an address: "Anne, Marie" gives "anne-marie", the comma becoming "-" and
// the space disappearing. A name that is empty or made of spaces gives an empty result.
UString NettoyerNomVoviVev(UStringView ANom) {
  UString r;
  r.reserve(ANom.size());
  for (size_t i = 0; i < ANom.size(); ++i) {
    char16_t c = ANom[i];
    // A surrogate pair is one character: one "?".
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < ANom.size() && ANom[i + 1] >= 0xDC00 &&
        ANom[i + 1] <= 0xDFFF) {
      // Skips the second half of the pair. The "?" is not an admitted character, so it ends up as
      // one "-".
      ++i;
      c = u'?';
    } else {
      c = static_cast<char16_t>(static_cast<unsigned char>(CaractereVersAscii(c)));
    }
    // Spaces must go before the next test, which would turn them into "-".
    if (c == u' ') continue;
    if (!SvvCaractereAdmis(c)) c = u'-';
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    r.push_back(c);
  }
  return r;
}

// Candidate number AForme for an address. With "anne" and "durand", 0 gives "anne.durand", 2
// "adurand" and 5 "durand.anne". From 9 on a number is added, "anne.durand_1" then
// "anne.durand_2", so that homonyms do not run out of candidates.
UString FormeAdresseVoviVev(UStringView AF, UStringView AS, uint32_t AForme) {
  const UString F(AF), S(AS);
  UString r;
  switch (AForme) {
    case 0:
      r = F + u"." + S;
      break;
    case 1:
      r = F + S;
      break;
    case 2:
      r = F.empty() ? S : F.substr(0, 1) + S;
      break;
    case 3:
      r = F + u"-" + S;
      break;
    case 4:
      r = F + u"_" + S;
      break;
    case 5:
      r = S + u"." + F;
      break;
    case 6:
      r = S + F;
      break;
    case 7:
      r = S + u"-" + F;
      break;
    case 8:
      r = S + u"_" + F;
      break;
    default: {
      const std::string n = std::to_string(AForme - 8);
      r = F + u"." + S + u"_" + UString(n.begin(), n.end());
    }
  }
  // An empty part leaves stray dots: ".durand" becomes "durand". Runs are reduced to one dot
  // first, so removing a single dot at each end is enough. Two forms may then give the same text;
  // the caller's search simply tries the next.
  for (size_t p; (p = r.find(u"..")) != UString::npos;) r.erase(p, 1);
  if (!r.empty() && r.front() == u'.') r.erase(0, 1);
  if (!r.empty() && r.back() == u'.') r.pop_back();
  return r;
}

// Draws eight characters, and draws again while they contain the local part of the address in any
// case. For the local part "al", a draw with "AL" in it is rejected. A local part longer than
// eight characters can never match.
UString TirerMotDePasseVoviVev(UStringView ALocal) {
  const UStringView LJeu(KCaracteresMotDePasseVoviVev);
  const UString LLocal = MinusculesAscii(ALocal);
  for (;;) {
    UString r(8, u' ');
    for (char16_t& c : r) c = LJeu[TirerEntierAleatoire(static_cast<uint32_t>(LJeu.size()))];
    // The empty test is needed: an empty text is found in every string, and the loop would not
    // end.
    if (LLocal.empty() || MinusculesAscii(r).find(LLocal) == UString::npos) return r;
  }
}

// Accepts a name relative to the exchange folder or an absolute path inside it, with either slash.
// With the folder "/ech/", both "a.xml" and "/ech/a.xml" reach CheminVerifie as "a.xml"; an
// absolute path elsewhere raises ECheminRefuse.
UString CheminEchangeVoviVev(UStringView ADossierEchange, UStringView ANom) {
  UString LRacine(ADossierEchange);
  while (LRacine.size() > 1 && (LRacine.back() == u'/' || LRacine.back() == u'\\'))
    LRacine.pop_back();
  UString LNom(ANom);
  if (!LNom.empty() && (LNom.front() == u'/' || LNom.front() == u'\\')) {
    UString LNormal = LNom;
    for (char16_t& c : LNormal)
      if (c == u'\\') c = u'/';
    UString LPrefixe = LRacine;
    for (char16_t& c : LPrefixe)
      if (c == u'\\') c = u'/';
    // The closing slash matters: without it "/ech2/a.xml" would pass as a path inside "/ech".
    LPrefixe += u'/';
    // The size test also refuses the folder itself, which leaves no file name after the prefix.
    if (LNormal.size() <= LPrefixe.size() || LNormal.compare(0, LPrefixe.size(), LPrefixe) != 0)
      throw ECheminRefuse(u"Chemin hors du dossier d'échange : " + LNom);
    LNom = LNormal.substr(LPrefixe.size());
  }
  return TPath::CheminVerifie(LRacine, LNom);
}

// Writes and synchronises the content beside ACible and returns the temporary path. The caller
// then owns that file and must rename or remove it. Being in the target's folder, it can be
// renamed over the target in one step.
UString EcrireTemporaireVoviVev(const UString& ACible, std::string_view AContenu) {
  ISystemeFichiers& fs = SystemeFichiers();
  const std::string LCible = VersUtf8(ACible);
  std::string LTemp;
  TDescripteurFichier fd;
  // Only a name already taken is worth another try; any other error raises at once. After 16 taken
  // names the function gives up.
  for (int essai = 0; essai < 16 && !fd.Valide(); ++essai) {
    // Random, and distinct within the process whatever the source gives.
    static std::atomic<uint32_t> SvvCompteur{0};
    char suffixe[32];
    std::snprintf(suffixe, sizeof suffixe, ".%08x%08x.tmp", TirerEntierAleatoire(0xFFFFFFFFu),
                  SvvCompteur.fetch_add(1));
    LTemp = LCible + suffixe;
    // O_EXCL guarantees a new file rather than an existing one, and mode 0600 keeps it to the
    // owner, since the content may hold passwords in clear.
    fd.Prendre(fs.Ouvrir(LTemp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!fd.Valide() && errno != EEXIST) SvvEchecSysteme(u"Création impossible :", LTemp, errno);
  }
  if (!fd.Valide()) SvvEchecSysteme(u"Création impossible :", LTemp, EEXIST);
  int err = 0;
  // The content must be on disk before the rename; otherwise a crash could leave the target's name
  // on an incomplete file.
  if (!EcrireTout(fd.Get(), AContenu.data(), AContenu.size()) || fs.Synchroniser(fd.Get()) != 0)
    err = errno;
  // Closing can report a late write error, so it counts too, but it does not hide an earlier one.
  if (fd.Fermer() != 0 && err == 0) err = errno;
  if (err != 0) {
    fs.Supprimer(LTemp);
    SvvEchecSysteme(u"Écriture impossible :", LTemp, err);
  }
  return DepuisUtf8(LTemp);
}

void SupprimerTemporaireVoviVev(const UString& ATemporaire) {
  SystemeFichiers().Supprimer(VersUtf8(ATemporaire));
}

// Replaces the target in one step, then synchronises the folder so that the new name survives a
// crash. On a failed rename the temporary file is left for the caller to keep or remove.
void ValiderTemporaireVoviVev(const UString& ATemporaire, const UString& ACible) {
  ISystemeFichiers& fs = SystemeFichiers();
  const std::string LCible = VersUtf8(ACible);
  if (fs.Renommer(VersUtf8(ATemporaire), LCible) != 0)
    SvvEchecSysteme(u"Renommage impossible :", LCible, errno);
  fs.SynchroniserDossier(SvvDossierDe(LCible));
}

void EcrireFichierProtegeVoviVev(const UString& ACible, std::string_view AContenu) {
  const UString LTemp = EcrireTemporaireVoviVev(ACible, AContenu);
  try {
    ValiderTemporaireVoviVev(LTemp, ACible);
  } catch (...) {
    // Here the temporary file has no further use. Synchroniser does not go through this function
    // for its main file because it must keep it on failure.
    SupprimerTemporaireVoviVev(LTemp);
    throw;
  }
}

// FRacine is only a handle into FDocument and is valid as long as the document is.
struct TGestionExportVoviVev::TImpl {
  pugi::xml_document FDocument;
  pugi::xml_node FRacine;
};

namespace {

// An empty text still creates the element, without content; callers that want it absent test
// before calling.
void SvvEnfant(pugi::xml_node AParent, const char* ANom, UStringView ATexte) {
  pugi::xml_node n = AParent.append_child(ANom);
  if (!ATexte.empty()) n.text().set(VersUtf8(ATexte).c_str());
}

}  // namespace

TGestionExportVoviVev::TGestionExportVoviVev() : FImpl(std::make_unique<TImpl>()) {
  auto decl = FImpl->FDocument.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  FImpl->FRacine = FImpl->FDocument.append_child("ExportSynchronisation");
}

TGestionExportVoviVev::~TGestionExportVoviVev() = default;

void TGestionExportVoviVev::AddUtilisateurPourCreation(UStringView ANom, UStringView APrenom,
                                                       uint8_t AGenre, UStringView AClasses,
                                                       UStringView ANomAffichage,
                                                       UStringView AMotDePasse,
                                                       UStringView AEmail) {
  auto u = FImpl->FRacine.append_child("utilisateur");
  SvvEnfant(u, "statut", u"Creation");
  SvvEnfant(u, "nom", ANom);
  SvvEnfant(u, "prenom", APrenom);
  SvvEnfant(u, "email", AEmail);
  SvvEnfant(u, "password", AMotDePasse);
  // The cast makes the genre a number in the file; a uint8_t could be taken for a character.
  u.append_child("genre").text().set(static_cast<unsigned>(AGenre));
  if (!AClasses.empty()) SvvEnfant(u, "classes", AClasses);
  if (!ANomAffichage.empty()) SvvEnfant(u, "nomAffichage", ANomAffichage);
}

void TGestionExportVoviVev::AddUtilisateurPourMAJDistribution(UStringView AEmail, UStringView AGuid,
                                                              UStringView AStrClasses) {
  auto u = FImpl->FRacine.append_child("utilisateur");
  SvvEnfant(u, "statut", u"MAJ_Distribution");
  SvvEnfant(u, "email", AEmail);
  SvvEnfant(u, "guid", AGuid);
  SvvEnfant(u, "classes", AStrClasses);
}

// Unlike the two other kinds of user entry, this one has no "statut".
void TGestionExportVoviVev::AddUtilisateurCompteActif(UStringView AEmail, UStringView AGuid) {
  auto u = FImpl->FRacine.append_child("utilisateur");
  SvvEnfant(u, "email", AEmail);
  SvvEnfant(u, "guid", AGuid);
}

void TGestionExportVoviVev::AddClassePourDistribution(UStringView ALibelle, uint32_t AIdent) {
  auto c = FImpl->FRacine.append_child("classe");
  SvvEnfant(c, "libelle", ALibelle);
  c.append_child("ident").text().set(AIdent);
}

std::string TGestionExportVoviVev::Texte() const {
  std::ostringstream s;
  FImpl->FDocument.save(s, "  ", pugi::format_default, pugi::encoding_utf8);
  return s.str();
}

void TGestionExportVoviVev::GenererFichierExport(const UString& APathExport) const {
  EcrireFichierProtegeVoviVev(APathExport, Texte());
}

namespace {

struct TSvvCreation {
  TGestionSynchroVoviVev::TypeUtilisateur Utilisateur;
  UString Nom, Prenom, Classe, NomAffichage, MotDePasse, Email;
};

struct TSvvDistribution {
  UString Email, Guid, Classe;
};

// ANombre cuts the creations, so that after a failure the document can be rebuilt with just the
// accounts already created. The distributions are always written in full.
std::string SvvDocument(const std::vector<TSvvCreation>& ACreations, size_t ANombre,
                        const std::vector<TSvvDistribution>& ADistributions) {
  TGestionExportVoviVev e;
  for (size_t i = 0; i < ANombre; ++i) {
    const TSvvCreation& c = ACreations[i];
    e.AddUtilisateurPourCreation(c.Nom, c.Prenom, c.Utilisateur.FGenre, c.Classe, c.NomAffichage,
                                 c.MotDePasse, c.Email);
  }
  for (const TSvvDistribution& d : ADistributions)
    e.AddUtilisateurPourMAJDistribution(d.Email, d.Guid, d.Classe);
  return e.Texte();
}

// The result tells an absent element from an empty one: an empty "GUID" gives true and "", a
// missing one gives false and leaves ATexte unchanged.
bool SvvLireTexte(pugi::xml_node AElement, const char* ANom, UString& ATexte) {
  const pugi::xml_node n = AElement.child(ANom);
  if (!n) return false;
  ATexte = DepuisUtf8(n.text().get());
  return true;
}

}  // namespace

// Addresses are stored in lower case and EmailExiste folds its argument the same way; the two must
// stay alike or duplicates get through.
void TGestionSynchroVoviVev::AjouterEmailExistant(UStringView AEmail) {
  FListeEmailExistant.insert(MinusculesAscii(AEmail));
}

bool TGestionSynchroVoviVev::EmailExiste(UStringView AEmail) const {
  return FListeEmailExistant.contains(MinusculesAscii(AEmail));
}

// Works in four steps whose order matters: draw addresses and passwords in memory, write them to a
// temporary file, create the accounts, then rename the file to its final name. An account is thus
// never created with a password that exists only in memory.
void TGestionSynchroVoviVev::Synchroniser(const UString& APathExport) {
  FListeEmailExistant.clear();
  FListeUtilisateursSansEmail.clear();
  FListeUtilisateursDistribution.clear();
  FGestionExport = std::make_unique<TGestionExportVoviVev>();
  CollecterUtilisateurs();

  // Everything drawn first: nothing is created before the file is safe.
  std::vector<TSvvCreation> LCreations;
  if (FSynchroCreation) {
    // Per cleaned name, the form last chosen: every form before it was taken
    // then and stays taken, so homonyms do not try them all again.
    std::unordered_map<UString, uint32_t> LFormeSuivante;
    for (const TypeUtilisateur& u : FListeUtilisateursSansEmail) {
      TSvvCreation c;
      c.Utilisateur = u;
      GetNomPrenom(u, c.Nom, c.Prenom);
      const UString F = NettoyerNomVoviVev(c.Prenom), S = NettoyerNomVoviVev(c.Nom);
      // The null character keeps "ab" + "c" apart from "a" + "bc"; it cannot occur in a cleaned
      // name.
      uint32_t& LPremiere = LFormeSuivante[F + u'\0' + S];
      UString LLocal;
      // With no address taken, a first Anne Durand gets "anne.durand" at form 0. A second starts
      // again at 0, finds it taken and gets "annedurand" at form 1, which also becomes her display
      // name.
      for (uint32_t k = LPremiere;; ++k) {
        LLocal = FormeAdresseVoviVev(F, S, k);
        c.Email = LLocal + u"@" + FNomDomaine;
        if (!EmailExiste(c.Email)) {
          if (k != 0) c.NomAffichage = LLocal;
          LPremiere = k;
          break;
        }
      }
      c.MotDePasse = TirerMotDePasseVoviVev(LLocal);
      // Recorded before the next user is handled, so that homonyms of the same run see the address
      // as taken.
      AjouterEmailExistant(c.Email);
      if (FSynchroDistribution) {
        UString e, g;
        // Only the classes are kept; the address of a new account is the one just drawn.
        GetInfosDistribution(u, e, c.Classe, g);
      }
      LCreations.push_back(std::move(c));
    }
  }
  std::vector<TSvvDistribution> LDistributions;
  if (FSynchroDistribution)
    for (const TypeUtilisateur& u : FListeUtilisateursDistribution) {
      TSvvDistribution d;
      GetInfosDistribution(u, d.Email, d.Classe, d.Guid);
      LDistributions.push_back(std::move(d));
    }

  const UString LTemp = EcrireTemporaireVoviVev(
      APathExport, SvvDocument(LCreations, LCreations.size(), LDistributions));
  for (size_t i = 0; i < LCreations.size(); ++i) {
    try {
      TypeMotDePasseChiffre LChiffre;
      LChiffre.SetEnClair(LCreations[i].MotDePasse);
      CreerCompteVoviVev(LCreations[i].Utilisateur, LCreations[i].Email, LChiffre);
    } catch (const std::exception& E) {
      UString LMessage =
          u"Création du compte " + LCreations[i].Email + u" impossible (" + MessageDe(E) + u")";
      // The first file is removed only once the accounts created are safe.
      try {
        // If the third of five accounts fails, i is 2: the export is rewritten with the first two,
        // which exist, and only then is the full temporary file removed.
        EcrireFichierProtegeVoviVev(APathExport, SvvDocument(LCreations, i, LDistributions));
        SupprimerTemporaireVoviVev(LTemp);
        LMessage += u" : " + APathExport + u" liste les " + DepuisUtf8(std::to_string(i)) +
                    u" comptes créés";
      } catch (const std::exception& E2) {
        // The temporary file is now the only record of the passwords, so its path goes into the
        // message. It also lists the accounts that were not created.
        LMessage +=
            u" ; " + LTemp + u" garde les mots de passe des comptes créés (" + MessageDe(E2) + u")";
      }
      throw Exception(LMessage);
    }
  }
  try {
    ValiderTemporaireVoviVev(LTemp, APathExport);
  } catch (const std::exception& E) {
    // The accounts exist: their passwords stay in the temporary file.
    throw Exception(MessageDe(E) + u" ; " + LTemp + u" garde les mots de passe des comptes créés");
  }
}

// A report that does not exist yet is normal and ends quietly; other failures raise.
void TGestionSynchroVoviVev::AnalyserRapport(const UString& APathRapport) {
  const std::string LChemin = VersUtf8(APathRapport);
  ISystemeFichiers& fs = SystemeFichiers();
  struct stat st {};
  if (fs.EtatChemin(LChemin, &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return;
    SvvEchecSysteme(u"Lecture impossible :", LChemin, errno);
  }
  // Tested before opening, since opening a named pipe, for instance, could block.
  if (!S_ISREG(st.st_mode)) throw Exception(u"Rapport illisible : " + APathRapport);
  if (static_cast<uint64_t>(st.st_size) > KTailleMaxRapportVoviVev)
    throw Exception(u"Rapport trop volumineux : " + APathRapport);
  std::string LTexte;
  {
    TDescripteurFichier fd(fs.Ouvrir(LChemin, O_RDONLY | O_CLOEXEC));
    if (!fd.Valide()) SvvEchecSysteme(u"Lecture impossible :", LChemin, errno);
    char b[65536];
    for (;;) {
      const ssize_t n = fs.Lire(fd.Get(), b, sizeof b);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) SvvEchecSysteme(u"Lecture impossible :", LChemin, errno);
      if (n == 0) break;
      LTexte.append(b, static_cast<size_t>(n));
      // Checked again while reading because the file may have grown since its size was taken.
      if (LTexte.size() > KTailleMaxRapportVoviVev)
        throw Exception(u"Rapport trop volumineux : " + APathRapport);
    }
  }
  AnalyserRapportTexte(LTexte);
}

// Users are handled one by one as they are read, so an exception in the middle leaves the earlier
// ones processed.
void TGestionSynchroVoviVev::AnalyserRapportTexte(std::string_view ARapport) {
  if (ARapport.size() > KTailleMaxRapportVoviVev) throw Exception(u"Rapport trop volumineux");
  pugi::xml_document LDocument;
  // No DOCTYPE read; only the predefined entities and character references.
  const pugi::xml_parse_result r = LDocument.load_buffer(ARapport.data(), ARapport.size(),
                                                         pugi::parse_default, pugi::encoding_auto);
  if (!r) throw Exception(u"Rapport illisible (" + DepuisUtf8(r.description()) + u")");
  // Called only once the text has been parsed, so an unreadable report triggers no preparation.
  AvantAnalyseRapport();
  size_t LCompte = 0;
  int64_t LRang = 0;
  for (pugi::xml_node n : LDocument.document_element().children()) {
    // Every child of the root counts towards the limit, even those skipped below; LRang counts
    // only "Utilisateur" elements, from 1, to locate an incomplete one in the journal.
    if (++LCompte > KElementsMaxRapportVoviVev) throw Exception(u"Rapport trop long");
    if (n.type() != pugi::node_element || std::strcmp(n.name(), "Utilisateur") != 0) continue;
    ++LRang;
    TypeElementRapportVoviVev e;
    UString LGenre;
    // A missing element skips this user with a journal entry, whereas a genre that is present but
    // not a number stops the whole analysis.
    if (!SvvLireTexte(n, "genre", LGenre) || !SvvLireTexte(n, "nom", e.Nom) ||
        !SvvLireTexte(n, "prenom", e.Prenom) || !SvvLireTexte(n, "email", e.Email)) {
      if (auto j = GetAdminJournalEvenement())
        j->AjouterEvenement(u"TRACE", 2, Format(RS_RapportVoviVevIncomplet, {LRang}));
      continue;
    }
    const std::string g = VersUtf8(LGenre);
    char* fin = nullptr;
    errno = 0;
    const long v = std::strtol(g.c_str(), &fin, 10);
    // "12a" stops at the "a", an empty text has no digits and a huge number sets errno. The
    // explicit bounds are needed because long can be wider than 32 bits.
    if (g.empty() || *fin != 0 || errno != 0 || v < INT32_MIN || v > INT32_MAX)
      throw EConvertError(u"'" + LGenre + u"' n'est pas une valeur entière correcte");
    e.Genre = static_cast<int32_t>(v);
    e.HasGuid = SvvLireTexte(n, "GUID", e.Guid);
    e.HasEmailModifie = SvvLireTexte(n, "emailModifie", e.EmailModifie);
    e.HasPasswordModifie = SvvLireTexte(n, "passwordModifie", e.PasswordModifie);
    e.HasErreur = SvvLireTexte(n, "erreur", e.Erreur);
    TypeUtilisateur u;
    // A user that is not identified is passed over without a message.
    if (IdentifierUtilisateurRapport(e, u)) TraiterUtilisateurRapport(u, e);
  }
}

// No password is at stake here, so the export goes through the protected write, which removes its
// temporary file on failure.
void TGestionSynchroVoviVev::ExporterComptesActifs(const UString& APathExport) {
  FListeUtilisateursCompteActif.clear();
  FGestionExport = std::make_unique<TGestionExportVoviVev>();
  CollecterComptesActifs();
  for (const TypeUtilisateur& u : FListeUtilisateursCompteActif)
    FGestionExport->AddUtilisateurCompteActif(GetEmailVoviVev(u), GetGuidVoviVev(u));
  FGestionExport->GenererFichierExport(APathExport);
}

// Starts from an empty list and a new document, so nothing from an earlier export is written
// again.
void TGestionSynchroVoviVev::ExporterInfosDistribution(const UString& APathExport) {
  FListeClasses.clear();
  FGestionExport = std::make_unique<TGestionExportVoviVev>();
  CollecterClasses();
  for (const TypeClasseSynchroDistrib& c : FListeClasses)
    FGestionExport->AddClassePourDistribution(c.FLibelle, c.FIdent);
  FGestionExport->GenererFichierExport(APathExport);
}

TSWVoviVev::TSWVoviVev(IPtr<IInfosVoviVev> AInfos, UString ADossierEchange,
                       TFonctionSynchro ASynchro)
    : FInfos(std::move(AInfos)),
      FDossierEchange(std::move(ADossierEchange)),
      FSynchro(std::move(ASynchro)) {}

void TSWVoviVev::DefinirParametresVoviVev(bool AActif, const UString& ANomDomaine,
                                          const UString& AEmpreinteCertificat,
                                          const UString& ACodeSiteID) {
  if (!FInfos) return;
  TypeInfosVoviVev i;
  i.Actif = AActif;
  i.NomDomaine = ANomDomaine;
  i.EmpreinteCertificat = AEmpreinteCertificat;
  i.CodeSiteID = ACodeSiteID;
  FInfos->SetInfos(i);
}

// Common entry of the four operations. Null means there is nothing to do, because settings are
// absent or inactive, and AChemin is then not set. Active settings without a synchroniser raise
// instead. The returned object is not deleted here or by the callers.
TGestionSynchroVoviVev* TSWVoviVev::Preparer(const UString& APath, UString& AChemin) {
  if (!FInfos) return nullptr;
  const TypeInfosVoviVev i = FInfos->GetInfos();
  if (!i.Actif) return nullptr;
  TGestionSynchroVoviVev* s = FSynchro ? FSynchro() : nullptr;
  if (!s) throw Exception(Charger(RS_AucuneSynchroVoviVev));
  AChemin = CheminEchangeVoviVev(FDossierEchange, APath);
  // Set at each call because Synchroniser builds the addresses with it and the settings may have
  // changed.
  s->SetNomDomaine(i.NomDomaine);
  return s;
}

void TSWVoviVev::GenererExportVoviVev(const UString& APath) {
  UString c;
  if (TGestionSynchroVoviVev* s = Preparer(APath, c)) s->Synchroniser(c);
}

void TSWVoviVev::AnalyserRapportVoviVev(const UString& APath) {
  UString c;
  if (TGestionSynchroVoviVev* s = Preparer(APath, c)) s->AnalyserRapport(c);
}

void TSWVoviVev::GenererExportComptesVoviVevActifs(const UString& APath) {
  UString c;
  if (TGestionSynchroVoviVev* s = Preparer(APath, c)) s->ExporterComptesActifs(c);
}

void TSWVoviVev::GenererExportDistributionVoviVev(const UString& APath) {
  UString c;
  if (TGestionSynchroVoviVev* s = Preparer(APath, c)) s->ExporterInfosDistribution(c);
}

}  // namespace tessaron
