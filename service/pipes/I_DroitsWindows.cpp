// SDDL texts read into the owner-and-group policy of I_DroitsWindows.h.
#include "service/pipes/I_DroitsWindows.h"

#include <grp.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

#include "foundation/systeme/CryptographieMS.h"
#include "service/application/Administrateurs.h"
#include "service/pipes/RessourcesCommunication.h"

namespace tessaron {

namespace {

// The SIDs that SDDL writes with two letters and that a descriptor of the
// system may name.
constexpr std::u16string_view KAliasSid[] = {
    u"AN", u"AO", u"AU", u"BA", u"BG", u"BO", u"BU", u"CA", u"CG", u"CO", u"DA",
    u"DC", u"DD", u"DG", u"DU", u"EA", u"ED", u"HI", u"IU", u"LA", u"LG", u"LS",
    u"LW", u"ME", u"NO", u"NS", u"NU", u"OW", u"PA", u"PO", u"PS", u"PU", u"RC",
    u"RD", u"RE", u"RO", u"RS", u"RU", u"SA", u"SO", u"SU", u"SY", u"WD", u"WR"};

// A SID read from SDDL; Unix accounts are written as Samba maps them:
// S-1-22-1-<uid> for a user, S-1-22-2-<gid> for a group.
struct TSidSddl {
  // Stays empty for a SID written in digits; otherwise it views the static text of KAliasSid. A
  // numeric SID that is not a Unix account leaves all four fields at their defaults.
  std::u16string_view Alias;
  bool EstUtilisateurUnix = false;
  bool EstGroupeUnix = false;
  uint32_t Numero = 0;
};

// A one-pass reader: FPosition is the cursor, and each reading method moves it past what it
// recognised or returns false, which abandons the whole text. It holds only a view, so the text
// must outlive the reader.
class TLecteurSddl {
 public:
  explicit TLecteurSddl(std::u16string_view ATexte) : FTexte(ATexte) {}

  bool Lire(TypeAttributsSecurite& AAttributs, bool& AGroupeDonne) {
    if (FTexte.empty()) return false;
    while (FPosition < FTexte.size()) {
      // Each part opens with a letter and a colon. In "O:SYD:(A;;GA;;;WD)" the owner's SID ends at
      // position 4, where the next turn finds "D:".
      if (FPosition + 2 > FTexte.size() || FTexte[FPosition + 1] != u':') return false;
      const char16_t LPartie = FTexte[FPosition];
      FPosition += 2;
      TSidSddl LSid;
      switch (LPartie) {
        case u'O':
          // A group cannot own the object. An alias other than SY, such as BA, is accepted but
          // leaves the owner that the caller had set beforehand.
          if (!LireSid(LSid) || LSid.EstGroupeUnix) return false;
          if (LSid.EstUtilisateurUnix) AAttributs.Proprietaire = LSid.Numero;
          if (LSid.Alias == u"SY") AAttributs.Proprietaire = 0;
          break;
        case u'G':
          if (!LireSid(LSid) || LSid.EstUtilisateurUnix) return false;
          if (LSid.EstGroupeUnix) {
            AAttributs.Groupe = LSid.Numero;
            // Set for a Unix group only: with "G:BA" it stays false, and the constructor of
            // TDroitsWindows looks up the administrators group instead.
            AGroupeDonne = true;
          }
          break;
        case u'D':
        case u'S':
          // The entries are checked for their form only; nothing in them changes AAttributs.
          if (!LireListe()) return false;
          break;
        default:
          return false;
      }
    }
    return true;
  }

 private:
  bool LireNombre(uint32_t& ANombre) {
    const size_t LDebut = FPosition;
    uint64_t n = 0;
    while (FPosition < FTexte.size() && FTexte[FPosition] >= u'0' && FTexte[FPosition] <= u'9') {
      n = n * 10 + uint64_t(FTexte[FPosition++] - u'0');
      // Testing after each digit keeps n within 32 bits, so the 64-bit product cannot overflow:
      // 4294967295 passes, 4294967296 is refused.
      if (n > UINT32_MAX) return false;
    }
    ANombre = static_cast<uint32_t>(n);
    // False when not one digit was read, which also refuses a SID ending in a dash.
    return FPosition > LDebut;
  }

  bool LireSid(TSidSddl& ASid) {
    // substr raises when its start lies beyond the end, so FPosition must not exceed the size; at
    // the very end it gives an empty view, which matches nothing.
    if (FTexte.substr(FPosition, 4) == u"S-1-") {
      FPosition += 4;
      std::vector<uint32_t> LParties;
      for (;;) {
        uint32_t n = 0;
        if (!LireNombre(n)) return false;
        LParties.push_back(n);
        if (FPosition >= FTexte.size() || FTexte[FPosition] != u'-') break;
        ++FPosition;
      }
      // "S-1-22-1-1000" gives the parts 22, 1, 1000 and so user 1000. "S-1-5-32-544" gives 5, 32,
      // 544, is valid, and names no Unix account.
      if (LParties.size() == 3 && LParties[0] == 22 && (LParties[1] == 1 || LParties[1] == 2)) {
        ASid.EstUtilisateurUnix = LParties[1] == 1;
        ASid.EstGroupeUnix = LParties[1] == 2;
        ASid.Numero = LParties[2];
      }
      return true;
    }
    const std::u16string_view LAlias = FTexte.substr(FPosition, 2);
    for (auto a : KAliasSid)
      if (a == LAlias) {
        ASid.Alias = a;
        FPosition += 2;
        return true;
      }
    return false;
  }

  // Flags of the list, then its entries.
  bool LireListe() {
    // Recognised only as the whole rest of the text, so no other part may follow it.
    if (FTexte.substr(FPosition) == u"NO_ACCESS_CONTROL") {
      FPosition = FTexte.size();
      return true;
    }
    // The flags end at the first entry or at the next part, seen by the colon after its letter.
    // "PAI(" is read as P, then AI.
    while (FPosition < FTexte.size() && FTexte[FPosition] != u'(' &&
           !(FPosition + 1 < FTexte.size() && FTexte[FPosition + 1] == u':')) {
      const std::u16string_view r = FTexte.substr(FPosition);
      if (r.starts_with(u"AI") || r.starts_with(u"AR"))
        FPosition += 2;
      else if (r.starts_with(u"P"))
        FPosition += 1;
      else
        return false;
    }
    while (FPosition < FTexte.size() && FTexte[FPosition] == u'(')
      if (!LireEntree()) return false;
    return true;
  }

  // "(type;flags;rights;object;inherited object;sid)".
  bool LireEntree() {
    const size_t LFin = FTexte.find(u')', FPosition);
    if (LFin == std::u16string_view::npos) return false;
    const std::u16string_view LEntree = FTexte.substr(FPosition + 1, LFin - FPosition - 1);
    std::vector<std::u16string_view> LChamps;
    size_t d = 0;
    for (;;) {
      const size_t p = LEntree.find(u';', d);
      // Empty fields are kept, since their place tells their meaning: "A;;GA;;;WD" gives six
      // fields, three of them empty.
      LChamps.push_back(
          LEntree.substr(d, p == std::u16string_view::npos ? std::u16string_view::npos : p - d));
      if (p == std::u16string_view::npos) break;
      d = p + 1;
    }
    if (LChamps.size() != 6) return false;
    static constexpr std::u16string_view KGenres[] = {u"A",  u"D",  u"OA", u"OD", u"AU",
                                                      u"AL", u"OU", u"OL", u"ML"};
    bool LGenreConnu = false;
    for (auto g : KGenres) LGenreConnu = LGenreConnu || g == LChamps[0];
    if (!LGenreConnu || !DeuxLettres(LChamps[1], true) || !Droits(LChamps[2])) return false;
    TLecteurSddl LSid(LChamps[5]);
    TSidSddl s;
    // The SID must fill its field: "WDX" stops the inner reader at 2 of 3 characters and is
    // refused.
    if (!LSid.LireSid(s) || LSid.FPosition != LChamps[5].size()) return false;
    FPosition = LFin + 1;
    return true;
  }

  // Two-letter codes one after the other (empty allowed when AVide).
  static bool DeuxLettres(std::u16string_view ATexte, bool AVide) {
    if (ATexte.empty()) return AVide;
    if (ATexte.size() % 2 != 0) return false;
    for (char16_t c : ATexte)
      if (c < u'A' || c > u'Z') return false;
    return true;
  }

  // Rights: two-letter codes, or a number written in hexadecimal.
  static bool Droits(std::u16string_view ATexte) {
    if (ATexte.starts_with(u"0x") || ATexte.starts_with(u"0X")) {
      // After the prefix come one to eight digits, that is a mask of at most 32 bits: "0x1F01FF"
      // passes, "0x" alone does not.
      if (ATexte.size() == 2 || ATexte.size() > 10) return false;
      for (char16_t c : ATexte.substr(2))
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
          return false;
      return true;
    }
    return DeuxLettres(ATexte, false);
  }

  std::u16string_view FTexte;
  size_t FPosition = 0;
};

class TDroitsWindows : public TObjetInterfacable, public virtual IDroitsWindows {
 public:
  TS_CLASSE(TDroitsWindows, TObjetInterfacable)
  TS_INTERFACES(IDroitsWindows)
  TDroitsWindows(UStringView ASddl, bool AHeritable) : TObjetInterfacable(true), FTexte(ASddl) {
    // Set before the text is read, so that an "O:" part naming a Unix user or SY can replace it.
    FAttributs.Proprietaire = ::geteuid();
    FAttributs.Heritable = AHeritable;
    bool LGroupeDonne = false;
    if (!TLecteurSddl(ASddl).Lire(FAttributs, LGroupeDonne)) {
      Exception e = CreerExceptionSysteme(RS_DescripteurSecuriteNonCree, EINVAL);
      e.SetMessage(e.Message() + u" (\"" + FTexte + u"\")");
      throw e;
    }
    if (!LGroupeDonne) {
      const std::string LNom = NomGroupeAdministrateurs();
      group LGroupe{};
      group* LResultat = nullptr;
      std::vector<char> LTampon(16384);
      // getgrnam_r also returns 0 when the group does not exist, with a null result, so both are
      // tested. A failed lookup leaves the group at -1. LTampon backs the strings of LGroupe; only
      // the number is kept.
      if (::getgrnam_r(LNom.c_str(), &LGroupe, LTampon.data(), LTampon.size(), &LResultat) == 0 &&
          LResultat)
        FAttributs.Groupe = LGroupe.gr_gid;
    }
    // Decided last, once the group is final: without one, the group bits are left out.
    FAttributs.Mode = FAttributs.Groupe == static_cast<gid_t>(-1) ? 0700 : 0770;
  }
  const TypeAttributsSecurite* AttributsSecurite() override { return &FAttributs; }
  const UString& DescripteurSecurite() override { return FTexte; }
  bool Autorise(uid_t AUtilisateur, gid_t AGroupe) override {
    if (AUtilisateur == 0 || AUtilisateur == FAttributs.Proprietaire) return true;
    // -1 stands for no group and must not reach EstMembreGroupe as if it were a real one.
    return FAttributs.Groupe != static_cast<gid_t>(-1) &&
           EstMembreGroupe(AUtilisateur, AGroupe, FAttributs.Groupe);
  }

 private:
  UString FTexte;
  TypeAttributsSecurite FAttributs;
};

}  // namespace

IPtr<IDroitsWindows> CreerDroitsWindows(UStringView ASddl, bool AHeritable) {
  return Nouveau<TDroitsWindows>(ASddl, AHeritable);
}

}  // namespace tessaron
