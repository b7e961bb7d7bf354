/*
 * Parses the text of a mount table into records, keeps those of network types, and answers
 * questions about folders relative to these mounts. A line is split into fields first and decoded
 * after, because an escaped space must not count as a separator. Mount points are normalised when
 * read, and paths again when compared, so that both sides have the same form. File access goes
 * through SystemeFichiers() or LireFichierEntier, and failures come back as empty results or
 * false, not as exceptions thrown here.
 */
#include "console/controls/modeles/MontagesReseau.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>

#include "foundation/noyau/SystemeFichiers.h"

namespace tessaron {

namespace {

// The field's text with "\ooo" decoded; none for a lone or short escape, a
// value above 0377, a NUL (escaped or raw), or a result longer than the
// bound.
std::optional<std::string> Decoder(std::string_view AChamp) {
  std::string texte;
  for (size_t i = 0; i < AChamp.size(); ++i) {
    char c = AChamp[i];
    if (c == '\0') return std::nullopt;
    if (c == '\\') {
      // An escape takes four characters, the backslash and three octal digits; this test also
      // keeps AChamp[i + k] inside the field.
      if (AChamp.size() - i < 4) return std::nullopt;
      int valeur = 0;
      for (size_t k = 1; k <= 3; ++k) {
        const char o = AChamp[i + k];
        if (o < '0' || o > '7') return std::nullopt;
        // "\040" gives 0, then 4, then 32, a space. Three digits can reach 0777, hence the upper
        // bound below.
        valeur = valeur * 8 + (o - '0');
      }
      if (valeur == 0 || valeur > 0377) return std::nullopt;
      c = char(valeur);
      // Skips the three digits; the loop's own step passes the backslash.
      i += 3;
    }
    texte.push_back(c);
    if (texte.size() > KLongueurMaxChampMontage) return std::nullopt;
  }
  return texte;
}

// Repeated slashes as one, no trailing slash but the root's.
std::string Normaliser(std::string_view AChemin) {
  std::string chemin;
  for (char c : AChemin)
    if (c != '/' || chemin.empty() || chemin.back() != '/') chemin.push_back(c);
  // "//srv///a/" is "/srv/a/" at this point and loses its last slash; the size test keeps "/"
  // itself.
  if (chemin.size() > 1 && chemin.back() == '/') chemin.pop_back();
  return chemin;
}

std::vector<std::string_view> ChampsMontage(std::string_view ALigne) {
  std::vector<std::string_view> champs;
  size_t i = 0;
  // Stops after 65 fields, one more than LireLigne accepts, so that an overlong line is recognised
  // without being split to its end.
  while (i < ALigne.size() && champs.size() <= 64) {
    if (ALigne[i] == ' ') {
      ++i;
      continue;
    }
    const size_t fin = std::min(ALigne.find(' ', i), ALigne.size());
    champs.push_back(ALigne.substr(i, fin - i));
    i = fin;
  }
  return champs;
}

std::optional<TMontage> LireLigne(std::string_view ALigne) {
  // A decoded character takes at most four in the table, hence the factor 4. The bound is tested
  // before the line is split.
  if (ALigne.size() > 4 * KLongueurMaxChampMontage) return std::nullopt;
  const std::vector<std::string_view> champs = ChampsMontage(ALigne);
  // id, parent, major:minor, root, mount point, options, optional fields
  // ending at "-", type, source, super options.
  if (champs.size() < 10 || champs.size() > 64) return std::nullopt;
  // The first six fields are fixed, so the search for "-" starts after them; a mount point or
  // option equal to "-" cannot be taken for the separator.
  size_t tiret = 6;
  while (tiret < champs.size() && champs[tiret] != "-") ++tiret;
  // Covers both a missing "-", where tiret equals the field count, and a "-" without a type and a
  // source after it.
  if (tiret + 2 >= champs.size()) return std::nullopt;
  auto point = Decoder(champs[4]);
  auto type = Decoder(champs[tiret + 1]);
  auto source = Decoder(champs[tiret + 2]);
  if (!point || !type || !source || point->empty() || (*point)[0] != '/' || type->empty())
    return std::nullopt;
  return TMontage{Normaliser(*point), std::move(*type), std::move(*source)};
}

}  // namespace

std::vector<TMontage> LireTableMontages(std::string_view AContenu) {
  std::vector<TMontage> montages;
  size_t debut = 0;
  while (debut < AContenu.size() && montages.size() < KNombreMaxMontages) {
    const size_t fin = std::min(AContenu.find('\n', debut), AContenu.size());
    if (auto m = LireLigne(AContenu.substr(debut, fin - debut))) montages.push_back(std::move(*m));
    // Without a final newline, fin is the text's size and debut passes it, which ends the loop.
    debut = fin + 1;
  }
  return montages;
}

bool EstTypeReseau(std::string_view AType) {
  return AType == "cifs" || AType == "smb3" || AType == "nfs" || AType == "nfs4";
}

std::vector<TMontage> MontagesReseau(const std::string& AChemin) {
  std::string contenu;
  // An unreadable table and a table without network mounts give the same empty result.
  if (!LireFichierEntier(AChemin, contenu)) return {};
  std::vector<TMontage> reseau;
  for (TMontage& m : LireTableMontages(contenu))
    if (EstTypeReseau(m.Type)) reseau.push_back(std::move(m));
  return reseau;
}

bool EstDossier(const std::string& AChemin) {
  struct stat etat {};
  return SystemeFichiers().EtatChemin(AChemin, &etat) == 0 && S_ISDIR(etat.st_mode);
}

std::vector<std::string> SousDossiers(const std::string& AChemin) {
  TDescripteurFichier dossier(
      SystemeFichiers().Ouvrir(AChemin, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  std::vector<TEntreeDossier> entrees;
  if (!dossier.Valide() || SystemeFichiers().ListerDossier(dossier.Get(), entrees) != 0) return {};
  std::vector<std::string> noms;
  for (const TEntreeDossier& e : entrees) {
    if (e.Nom == "." || e.Nom == "..") continue;
    const bool dossierConnu = e.Type == DT_DIR;
    // DT_DIR needs no further call. A link, or an entry whose type the file system does not
    // report, is kept only if EstDossier accepts its path.
    if (dossierConnu ||
        ((e.Type == DT_UNKNOWN || e.Type == DT_LNK) && EstDossier(AChemin + "/" + e.Nom)))
      noms.push_back(e.Nom);
  }
  std::sort(noms.begin(), noms.end());
  return noms;
}

const TMontage* MontageContenant(std::string_view AChemin, const std::vector<TMontage>& AMontages) {
  const std::string chemin = Normaliser(AChemin);
  const TMontage* trouve = nullptr;
  size_t longueur = 0;
  for (const TMontage& m : AMontages) {
    const std::string point = Normaliser(m.PointMontage);
    // The root's prefix is empty, so that the slash expected after the prefix is the path's first
    // character.
    const std::string_view prefixe = point == "/" ? std::string_view() : std::string_view(point);
    // For "/srv/a", the path "/srv/a/b" passes; "/srv/a" is too short, and "/srv/abc" has 'b'
    // where the slash must be. The size test comes first because it keeps the last index in range.
    if (chemin.size() <= prefixe.size() + 1 ||
        std::string_view(chemin).substr(0, prefixe.size()) != prefixe ||
        chemin[prefixe.size()] != '/')
      continue;
    // The longest mount point wins; of two equally long, the first in the list stays.
    if (trouve == nullptr || point.size() > longueur) {
      trouve = &m;
      longueur = point.size();
    }
  }
  // Points into AMontages, so it is valid only while that vector is alive and unchanged.
  return trouve;
}

}  // namespace tessaron
