"""Builders for Cindervault's shipped configuration and text tables."""
